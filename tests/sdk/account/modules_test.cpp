#include "account_test.h"
#include "engine/core/text.h"
#include "sdk/account/modules/editor_sim_data.h"
#include "sdk/account/modules/vesk_extend.h"
#include "sdk/account/modules/vesk_friend.h"
#include "sdk/account/modules/vesk_login.h"
#include "sdk/account/modules/vesk_tools.h"
#include "sdk/account/modules/vesk_web_view.h"
#include "sdk/account/vesk.h"
#include "sdk/account/vesk_message_center.h"

namespace Nimbex::Vesk {
namespace {

class ModulesTest : public AccountTest {
 protected:
  std::shared_ptr<VeskLoginRet> LogInAsGuest() {
    VeskLogin::Login(VeskChannel::Guest, {}, {}, {});
    return NextResult(VeskLogin::LoginRetEvent());
  }

  /// Calls each operation that goes to the adapter with blank arguments, and gives `check` its name and result.
  static void CallEveryOperation(const std::function<void(const std::string&, const Value&)>& check) {
    for (const std::string module : {"Login", "Friend", "Group", "Notice", "Push", "Tools", "WebView", "Report",
                                     "Sensitive", "LBS", "Game", "Extend", "Account", "Crash"}) {
      for (const MethodInfo& method : Require(Assembly::Model().Find("Vesk" + module)).Members().Methods) {
        const bool isUnprotected =
            std::ranges::count(std::array{"GetConfig", "InitCrash", "SetAutoReportLogLevel", "SetCrashCallback"},
                               method.Name) > 0;
        if (!method.IsStatic || isUnprotected || method.Name.starts_with("EditorSim") ||
            method.Name.ends_with("WakeUpLoginRet"))
          continue;
        std::vector<Value> arguments;
        for (const Type* parameter : method.Parameters) arguments.push_back(Blank(*parameter));
        check(method.Name, method.Invoke({}, arguments));
      }
    }
  }

  static Value Blank(const Type& type) {
    switch (type.Kind()) {
      case TypeKind::Bool: return Value::Of(false);
      case TypeKind::Integer:
      case TypeKind::Enum:
      case TypeKind::Real: return Value::Of(1);
      case TypeKind::Reference: return type.Shape().Element->Create();
      default: return {};
    }
  }
};

TEST_F(ModulesTest, AGuestLogsInAcrossThreadsAndIsRememberedUntilLoggingOut) {
  Vesk::Init();
  const auto first = LogInAsGuest();
  EXPECT_EQ(first->RetCode, SUCCESS);
  EXPECT_EQ(first->MethodNameId, VESK_LOGIN_LOGIN);
  EXPECT_EQ(first->FirstLogin, 1);
  EXPECT_EQ(Require(VeskLogin::GetLoginRet()).Token, first->Token);
  EXPECT_THAT(Join(TakeInfos(), "\n"), Not(HasSubstr(first->Token.value())));

  Restart();
  Vesk::Init();
  VeskLogin::AutoLogin();
  EXPECT_EQ(NextResult(VeskLogin::LoginRetEvent())->OpenId, first->OpenId.value());

  VeskLogin::Logout("", "", true);
  EXPECT_THAT(TakeInfos(), testing::Contains("Vesk : Logout channel= subChannel= channelOnly=True"));
  EXPECT_EQ(NextResult(VeskLogin::LoginBaseRetEvent())->RetCode, SUCCESS);
  EXPECT_EQ(VeskLogin::GetLoginRet(), nullptr);
  VeskLogin::Login(VeskChannel::Talzo, {}, {}, {});
  EXPECT_EQ(NextResult(VeskLogin::LoginRetEvent())->RetCode, NOT_SUPPORT);
}

TEST_F(ModulesTest, AShareReachesTheOutboxAndIsAnswered) {
  WriteContent("streaming/VeskConfig.ini", Files::ReadText(SourceFolder() / "sample/content/streaming/VeskConfig.ini"));
  Vesk::SetDebug(false);
  Vesk::Init();
  EXPECT_TRUE(VeskTools::IsAppInstalled("com.morlava.qrib", ""));
  EXPECT_FALSE(VeskTools::IsAppInstalled("com.morlava.mobilezuvi", ""));

  VeskFriend::Share(nullptr, VeskChannel::Talzo);
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Vesk : Share with unknown error = \n")));
  const auto request = std::make_shared<VeskFriendReqInfo>();
  request->Type = Friend_REQ_IMG;
  request->ImagePath = "shot.png";
  VeskFriend::Share(request, VeskChannel::Talzo);

  const auto ret = NextResult(VeskFriend::FriendRetEvent());
  EXPECT_EQ(ret->MethodNameId, VESK_FRIEND_SHARE);
  EXPECT_EQ(ret->RetCode, SUCCESS);
  EXPECT_EQ(Files::ReadText(Paths::PersistentData() / "vesk/outbox/0001.json"),
            R"({"operation":"share","channel":"Talzo","request":{"type":10002,"imagePath":"shot.png"}})");
}

TEST_F(ModulesTest, TheStandInHasEveryEntry) {
  CallEveryOperation([&](const std::string& name, const Value&) { EXPECT_THAT(TakeErrors(), IsEmpty()) << name; });
}

TEST_F(ModulesTest, WithoutTheLibraryEveryOperationLogsItsFailureAndGivesItsDefault) {
  Sandbox::Setup.LibraryFolder = Paths::PersistentData();
  Restart();
  std::map<std::string, std::string> oddNames = {{"Unconnect", "unconnect"},
                                                 {"GetFreeFlowInfo", "getFreeFlowInfo"},
                                                 {"GetLocation", "getLocationAdapter"},
                                                 {"Invoke", "VeskExtend Invoke"},
                                                 {"GetVerifyCodeStatus", "GetVerifyCodeStatusAdapter"},
                                                 {"CloseCrashReport", "Close Crash Report"}};
  int count = 0;
  CallEveryOperation([&](const std::string& name, const Value& result) {
    ++count;
    const std::string start =
        oddNames.try_emplace(name, name).first->second + (name == "CheckUniversalLink" ? "" : " with");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Vesk : " + start + " unknown error = \nThe library")));
    if (name == "GetConfigChannel" || name == "GetInstanceID" || name == "Invoke") {
      EXPECT_EQ(result.As<OptionalText>(), "") << name;
    } else {
      EXPECT_TRUE(result.IsNull() || !result.As<bool>()) << name;
    }
  });
  EXPECT_EQ(count, 83);
  EXPECT_THROW(Vesk::Init(), Error);
}

TEST_F(ModulesTest, ResultsOfTheAdaptersThreadsStopAtShutdown) {
  for (int run = 0; run < 20; ++run) {
    Vesk::Init();
    const auto count = std::make_shared<std::atomic<int>>();
    VeskWebView::WebViewRetEvent().Add([count](auto) {
      ++*count;
      VeskWebView::CallJS("again");
    });
    VeskWebView::CallJS("first");
    StepUntil([&] { return *count > 2; });
    if (run % 2 == 1) {
      VeskMessageCenter::Instance()->Owner().Destroy();
      Step();
    }
    Restart();
  }
}

TEST_F(ModulesTest, ReadsAndUpdatesTheConfiguration) {
  WriteContent("streaming/VeskConfig.ini", "ON = 1\r\nWORD = true\r\nCOUNT = 12\r\n");
  EXPECT_TRUE(VeskTools::GetConfig("ON", false));
  EXPECT_FALSE(VeskTools::GetConfig("WORD", true));
  EXPECT_EQ(VeskTools::GetConfig("COUNT", 0), 12);
  EXPECT_THROW(VeskTools::GetConfig("WORD", 0), FormatError);
  EXPECT_EQ(VeskTools::GetConfig<std::string>("NEW", "default"), "default");
  TakeInfos();
  EXPECT_TRUE(VeskTools::UpdateConfig({{"NEW", "set"}, {"AGE", "1"}, {"NEW", "set"}}));
  EXPECT_EQ(VeskTools::GetConfig<std::string>("NEW", "default"), "set");
  EXPECT_THAT(TakeInfos(), testing::Contains(R"(Vesk : UpdateConfig config = {"NEW":"set","AGE":"1"})"));
}

TEST_F(ModulesTest, TheSimulatorReplaysStoredLoginsFromInsideItsFolderOnly) {
  VeskMessageCenter::Instance();
  WriteContent("Vesk/Simulator/TalzoLoginData.txt", R"({"openid": "7", "token": "real"})");
  WriteContent("Vesk/OutsideLoginData.txt", "{}");

  VeskLogin::EditorSimLogin(VESK_LOGIN_LOGIN, "../", "Outside");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("refuses")));
  VeskLogin::EditorSimLogin(VESK_LOGIN_BIND, "Talzo", "");
  const auto ret = NextResult(VeskLogin::LoginRetEvent());
  EXPECT_EQ(ret->MethodNameId, VESK_LOGIN_BIND);
  EXPECT_EQ(ret->Token.value().size(), 48);
  EXPECT_THAT(EditorSimData::GetLoginData(VESK_LOGIN_AUTOLOGIN, "", ""), StartsWith(R"({"openid":"7")"));

  VeskLogin::EditorSimLogout();
  EXPECT_THAT(TakeInfos(), testing::Contains("Vesk : Simulator Logout data is empty."));
  EXPECT_TRUE(exists(Paths::Content() / "Vesk/Simulator/LogoutData.txt"));
}

}  // namespace
}  // namespace Nimbex::Vesk
