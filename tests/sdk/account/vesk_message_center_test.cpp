#include "sdk/account/vesk_message_center.h"

#include <thread>

#include "account_test.h"
#include "engine/core/text.h"
#include "sdk/account/crash/vesk_crash.h"
#include "sdk/account/modules/vesk_friend.h"
#include "sdk/account/modules/vesk_login.h"
#include "sdk/account/modules/vesk_report.h"
#include "sdk/account/modules/vesk_sensitive.h"
#include "sdk/account/modules/vesk_web_view.h"

namespace Nimbex::Vesk {
namespace {

class MessageCenterTest : public AccountTest {
 protected:
  MessageCenterTest() {
    VeskMessageCenter::Instance();
    VeskFriend::FriendRetEvent().Add([this](auto ret) { heard.push_back(ret->RetMsg.value_or("")); });
  }

  static void Send(const char* message, const std::string& text) {
    SceneObject::Find("VeskMessageCenter")->SendMessage(message, std::array{Value::Of(text)});
  }
  static void SendEncoded(const std::string& text) { Send("OnVeskMessage", Base64Encode(AsBytes(text))); }
  static std::string Arrive(int32_t methodId, const std::string& json) {
    return VeskMessageCenter::OnVeskRet(methodId, json);
  }

  std::vector<std::string> heard;
};

TEST_F(MessageCenterTest, DispatchesOneResultAFrameEvenAfterItsObjectWasDestroyed) {
  for (const char* name : {"a", "b", "c"}) Arrive(VESK_FRIEND_SHARE, Json().Set("retMsg", name).Dump());
  VeskMessageCenter::Instance()->Owner().Destroy();
  Step(2);
  EXPECT_THAT(heard, ElementsAre("a"));
  VeskMessageCenter::Instance();
  Step();
  EXPECT_THAT(heard, ElementsAre("a", "b"));
}

TEST_F(MessageCenterTest, RoutesEachIdToItsModule) {
  VeskFriend::FriendRetEvent().Clear();
  const std::map<std::string, std::vector<int32_t>> routes = {
      {"LoginRetEvent !", {111, 112, 113, 115, 116, 118, 123, 127, 132, 133, 134, 136}},
      {"LoginBaseRetEvent !", {117, 119, 120, 121, 128, 131}},
      {"ConnectRetEvent !", {124, 126}},
      {"FriendRetEvent !", {211, 212, 214}},
      {"QuereyFriendEvent !", {213}},
      {"GroupRet !", {311, 312, 313, 314, 315, 316, 317, 318, 319}},
      {"WebViewRetEvent !", {411, 412, 413, 414, 415}},
      {"PushBaseRetEvent !", {511, 512, 513, 514, 520, 521}},
      {"PushNotificationEvent !", {515, 516, 517, 518, 519}},
      {"NoticeRetEvent !", {611}},
      {"GameBaseRetEvent !", {711, 712, 713, 714, 715}},
      {"OnToolsRet !", {911, 912, 914}},
      {"OnToolsFreeFlowRet !", {913}},
      {"OnCrashCallbackData !", {1011}},
      {"OnCrashCallbackMessage !", {1012}},
      {"ExtendRetEvent !", {1111}},
      {"OnLBSLocationRet !", {1211}},
      {"OnLBSBaseRet !", {1212}},
      {"OnLBSRelationRet !", {1213}},
      {"OnLBSIPInfoRet !", {1214}},
      {"AccountEvent!", {1311, 1312, 1313, 1315, 1316, 1317, 1318}},
  };
  std::map<std::string, std::vector<int32_t>> taken;
  for (int32_t id = -1; id < 1400; ++id) {
    Arrive(id, "not even parsed");
    Step();
    for (const std::string& error : TakeErrors()) taken[Replace(error, "Vesk : No callback for ", "")].push_back(id);
  }
  EXPECT_THAT(taken.extract("Vesk : VESK_LOGIN_GETLOGINRESULT").mapped(), ElementsAre(114));
  EXPECT_EQ(taken, routes);
}

TEST_F(MessageCenterTest, AnswersPageCallsAndCrashCallbacksInsideTheCall) {
  VeskWebView::WebViewRetEvent().Add([&](auto ret) { heard.push_back(*ret->MsgJsonData); });
  for (const char* answer : {"first", "last"}) VeskCrash::CrashBaseRetEvent().Add([=](auto) { return answer; });

  Arrive(VESK_FRIEND_SHARE, "{}");
  Arrive(VESK_WEBVIEW_JS_CALL, R"({"msgJsonData": "page"})");
  EXPECT_THAT(heard, ElementsAre("page"));
  EXPECT_EQ(Arrive(VESK_CRASH_CALLBACK_EXTRA_DATA, "{}"), "last");
  EXPECT_EQ(Arrive(VESK_CRASH_CALLBACK_EXTRA_MESSAGE, "{"), "");
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Vesk : json cannot be null   \nat ")));
}

TEST_F(MessageCenterTest, GoesOnAfterBadInputAndFailingSubscribers) {
  Send("OnVeskMessage", "not Base64!");
  SendEncoded("211");
  SendEncoded("two@&@{}");
  SendEncoded("211@&@" + std::string(5000, '['));
  Send("OnWakeLogin", R"(211@&@{"retMsg": "cut@&@off"})");
  SendEncoded(R"(211@&@{"retMsg": "kept@&@whole"})");
  Arrive(VESK_FRIEND_SHARE, R"({"retMsg": "next"})");
  VeskFriend::FriendRetEvent().Add([](auto ret) {
    if (ret->RetMsg != "next") throw Error("The subscriber fails.");
  });
  Step(4);

  EXPECT_THAT(heard, ElementsAre("kept@&@whole", "next"));
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("FormatError"), "Vesk : Error Result, resultJson=211",
                                        StartsWith("FormatError"), HasSubstr("json cannot be null"),
                                        HasSubstr("json cannot be null"), StartsWith("Vesk : at ")));
}

TEST_F(MessageCenterTest, KeepsTheWakeUpLoginUntilItIsCleared) {
  EXPECT_EQ(VeskLogin::GetWakeUpLoginRet(), nullptr);
  Send("OnWakeLogin", R"(119@&@{"openid": "7", "retCode": 1011})");
  EXPECT_EQ(NextResult(VeskLogin::LoginBaseRetEvent())->RetCode, LOGIN_URL_USER_LOGIN);
  EXPECT_EQ(Require(VeskLogin::GetWakeUpLoginRet()).OpenId, "7");
  VeskLogin::ClearWakeUpLoginRet();
  EXPECT_EQ(VeskLogin::GetWakeUpLoginRet(), nullptr);
}

TEST_F(MessageCenterTest, NoLineCarriesACredential) {
  const std::string json = R"({"token": "SECRET", "channel_info": "{\"pfKey\": \"SECRET\"}"})";
  for (const std::string& text : {"119@&@" + json, json, json + "@&@", "112@&@" + json.substr(0, 17)}) {
    SendEncoded(text);
    Send("OnWakeLogin", text);
  }
  WriteContent("Vesk/Simulator/LoginData.txt", json + "}");
  VeskLogin::EditorSimLogin(VESK_LOGIN_LOGIN, "", "");
  Step(5);
  EXPECT_EQ(VeskLogin::GetWakeUpLoginRet()->Token, "SECRET");
  VeskLogin::LoginWithConfirmCode(1, "SECRET", json);
  VeskSensitive::SetSensitiveInfo("SECRET");
  VeskReport::SetPushToken("SECRET");

  const std::string console = Join(TakeInfos(), "\n") + Join(TakeErrors(), "\n");
  EXPECT_THAT(console, HasSubstr("Wrong VeskLoginRet data {\"token\": \"\""));
  EXPECT_THAT(console, Not(HasSubstr("SECRET")));
}

TEST_F(MessageCenterTest, FourThreadsDeliverInOrderWhileSubscribersChange) {
  constexpr int ResultsPerThread = 2500;
  std::array<std::vector<int32_t>, 4> received;
  VeskFriend::FriendRetEvent().Add([&](auto ret) { received.at(ret->RetCode).push_back(ret->ThirdCode); });

  std::vector<std::jthread> senders;
  for (size_t thread = 0; thread < received.size(); ++thread) {
    senders.emplace_back([thread] {
      for (int i = 0; i < ResultsPerThread; ++i) {
        const Subscription passing = VeskFriend::FriendRetEvent().Subscribe([](auto) {});
        Arrive(VESK_FRIEND_SHARE, Json().Set("retCode", thread).Set("ret", i).Dump());
      }
    });
  }
  StepUntil([&] { return heard.size() == received.size() * ResultsPerThread; });
  senders.clear();
  Step(2);

  for (const auto& numbers : received) {
    ASSERT_EQ(numbers.size(), ResultsPerThread);
    for (int i = 0; i < ResultsPerThread; ++i) ASSERT_EQ(numbers[i], i);
  }
}

}  // namespace
}  // namespace Nimbex::Vesk
