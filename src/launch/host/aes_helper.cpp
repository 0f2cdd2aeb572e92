#include "launch/host/aes_helper.h"

#include "engine/core/global.h"
#include "engine/device/build_settings.h"
#include "engine/script/cipher.h"

namespace ObelModel {
namespace {

struct BuildCipher : Cipher {
  BuildCipher()
      : Cipher{BuildSettings::Text("aes_key"), BuildSettings::Text("aes_iv"), BuildSettings::Text("aes_salt")} {}
};

const Cipher& RequireCipher() {
  const Cipher& cipher = Global<BuildCipher>::Get();
  if (cipher.PassPhrase.empty()) throw Error("密钥不得为空");
  return cipher;
}

}  // namespace

Bytes AESHelper::AESEncrypt(ByteView plain) {
  if (plain.empty()) throw Error("明文不得为空");
  return RequireCipher().Encrypt(plain);
}

Bytes AESHelper::AESDecrypt(ByteView encrypted) {
  if (encrypted.empty()) throw Error("密文不得为空");
  return RequireCipher().Decrypt(encrypted);
}

}  // namespace ObelModel
