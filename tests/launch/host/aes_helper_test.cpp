#include "launch/host/aes_helper.h"

#include "engine/device/build_settings.h"
#include "engine/script/cipher.h"
#include "support/engine_test.h"

namespace ObelModel {
namespace {

class AESHelperTest : public EngineTest {
 protected:
  void Use(const Cipher& cipher) {
    Restart();
    BuildSettings::Set("aes_key", cipher.PassPhrase);
    BuildSettings::Set("aes_iv", cipher.Iv);
    BuildSettings::Set("aes_salt", cipher.Salt);
  }

  const Cipher known{"b2JlbC10ZXN0LXBocmFzZS0x", "EBESExQVFhcYGRobHB0eHw==", "AAECAwQFBgcICQoLDA0ODw=="};
  const std::string knownAnswer = "lyS+WJMsg/ovhPKK7cB8xNe9TKJp7I3FGjDO9gNBBMA=";
};

TEST_F(AESHelperTest, GivesTheKnownAnswer) {
  Use(known);
  EXPECT_EQ(HexEncode(known.DeriveKey()), "cc57224cb6589fcd7bcb18e155193f40308abe3046eafb10da7cb43b2d6981a5");
  EXPECT_EQ(AESHelper::AESEncrypt("三叶虫 trilobite"), knownAnswer);
  EXPECT_EQ(AESHelper::AESDecrypt(knownAnswer), "三叶虫 trilobite");
}

TEST_F(AESHelperTest, PadsToWholeBlocksAndBack) {
  Use(known);
  for (const size_t size : {1, 15, 16, 17}) {
    const Bytes plain(size, 16);
    const Bytes encrypted = AESHelper::AESEncrypt(plain);
    EXPECT_EQ(encrypted.size(), (size / 16 + 1) * 16);
    EXPECT_EQ(AESHelper::AESDecrypt(encrypted), plain);
  }
}

TEST_F(AESHelperTest, ChecksTheInputThenTheSettingsThenTheCipherText) {
  Use({});
  EXPECT_THAT([] { AESHelper::AESDecrypt(Bytes()); }, ThrowsWith("密文不得为空"));
  EXPECT_THAT([] { AESHelper::AESEncrypt(Bytes()); }, ThrowsWith("明文不得为空"));
  EXPECT_THAT([] { AESHelper::AESEncrypt("x"); }, ThrowsWith("密钥不得为空"));

  Use({known.PassPhrase, "not Base64!", known.Salt});
  EXPECT_THROW(AESHelper::AESEncrypt("x"), FormatError);
  Use({known.PassPhrase, "AAAA", known.Salt});
  EXPECT_THROW(AESHelper::AESEncrypt("x"), CryptographicError);
  Use({"another pass-phrase", known.Iv, known.Salt});
  EXPECT_THROW(AESHelper::AESDecrypt(knownAnswer), CryptographicError);
  Use(known);
  EXPECT_THROW(AESHelper::AESDecrypt(Bytes(17)), CryptographicError);
}

}  // namespace
}  // namespace ObelModel
