#include "sdk/account/vesk_log.h"

#include "account_test.h"
#include "sdk/account/bridge/credentials.h"

namespace Nimbex::Vesk {
namespace {

using VeskLogTest = AccountTest;

TEST(Credentials, AreEmptiedAndTheRestIsKept) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"token" : "a\"b\\", "token_expire_time":5,"pfKey":12})",
       R"({"token" : "", "token_expire_time":5,"pfKey":""})"},
      {R"({"a":"{\"access_token\":\"x\\\"y\",\"b\":1}"})", R"({"a":"{\"access_token\":\"\",\"b\":1}"})"},
      {R"({"\u0074oken":"x","a":"{\u0022pfKey\u0022:\u0022y\u0022}"})",
       R"({"\u0074oken":"","a":"{\u0022pfKey\u0022:\u0022\u0022}"})"},
      {R"({"a":"b"c","confirm_code":"cut off)", R"({"a":"b"c","confirm_code":"")"},
      {R"({"Token":"x","ConfirmCode":"y","ConfirmCodeExpireTime":5})",
       R"({"Token":"","ConfirmCode":"","ConfirmCodeExpireTime":5})"},
      {R"({token:x, 'pfKey' 'y'z'})", R"({token:"", 'pfKey' ''})"},
      {R"({"url":"https://a/?token=x&b=1"})", R"({"url":"https://a/?token=&b=1"})"},
      {R"(at CancellationToken::Register {"kind":"token"})", R"(at CancellationToken::Register {"kind":"token"})"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(WithoutCredentials(text), expected);
}

TEST(Credentials, AreFoundAtAnyDepthOfNesting) {
  const auto nest = [](const char* token, int depth) {
    std::string text = Json().Set("token", token).Set("n", 1).Dump();
    for (int i = 0; i < depth; ++i) text = Json().Set("inner", text).Dump();
    return text;
  };
  for (int depth = 0; depth < 6; ++depth) EXPECT_EQ(WithoutCredentials(nest("a\", b\\", depth)), nest("", depth));
}

TEST_F(VeskLogTest, TheLevelGatesAllButFullLogWhichKeepsCharactersWhole) {
  VeskLog::SetLevel(VeskLog::Level::Error);
  VeskLog::Log("a");
  VeskLog::LogWarning("b");
  VeskLog::LogError("c");
  VeskLog::FullLog("");
  VeskLog::FullLog(std::string(511, 'x') + "🐟" + std::string(509, 'y') + "鱼z");

  EXPECT_THAT(TakeWarnings(), IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre("Vesk : c"));
  EXPECT_THAT(TakeInfos(),
              ElementsAre("Vesk : " + std::string(511, 'x'), "Vesk : 🐟" + std::string(509, 'y') + "鱼", "Vesk : z"));
}

}  // namespace
}  // namespace Nimbex::Vesk
