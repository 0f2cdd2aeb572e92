#include "account_test.h"
#include "engine/core/text.h"
#include "sdk/account/bridge/operation.h"
#include "sdk/account/crash/vesk_crash.h"
#include "sdk/account/modules/vesk_account.h"
#include "sdk/account/modules/vesk_extend.h"
#include "sdk/account/modules/vesk_friend.h"
#include "sdk/account/modules/vesk_game.h"
#include "sdk/account/modules/vesk_group.h"
#include "sdk/account/modules/vesk_lbs.h"
#include "sdk/account/modules/vesk_login.h"
#include "sdk/account/modules/vesk_notice.h"
#include "sdk/account/modules/vesk_push.h"
#include "sdk/account/modules/vesk_report.h"
#include "sdk/account/modules/vesk_sensitive.h"
#include "sdk/account/modules/vesk_tools.h"
#include "sdk/account/modules/vesk_web_view.h"
#include "support/recording_vesk_adapter.h"

namespace Nimbex::Vesk {
namespace {

/// Runs the bridge on an adapter that writes down every call with the arguments as it receives them.
class AdapterCallsTest : public AccountTest {
 protected:
  AdapterCallsTest() {
    Sandbox::Setup.LibraryFolder = BuildFolder() / "tests/recording";
    Restart();
  }

  static std::vector<std::string> TakeCalls() {
    std::vector<std::string> calls = Split(VESK_ENTRY(recording_take_calls)().value_or(""), "\n");
    calls.pop_back();  // Each call ends its line.
    return calls;
  }
};

/// One operation: what the adapter receives, and the line that the bridge writes, if any, without its header.
struct AdapterCall {
  std::function<void()> Operation;
  std::string Entry;
  std::optional<testing::Matcher<std::string>> Line;
};

// Each argument has a value of its own, so that two of them in each other's place show.
TEST_F(AdapterCallsTest, EachOperationPassesItsArgumentsInOrderAndLogsThem) {
  const auto share = std::make_shared<VeskFriendReqInfo>();
  share->Type = 10002;
  share->ImagePath = "p";
  const std::string shareJson = share->ToString();
  const auto groupMessage = std::make_shared<VeskGroupMessage>();
  const std::string groupMessageJson = groupMessage->ToString();
  const auto notification = std::make_shared<VeskLocalNotification>();
  const std::string notificationJson = notification->ToString();

  const AdapterCall calls[] = {
      // Login
      {[] { VeskLogin::Login("a", "b", "c", "d"); }, R"(loginAdapter("a", "b", "c", "d"))",
       "login channel= a permissions=b subChannel=c extraJson=d"},
      {[] { VeskLogin::AutoLogin(); }, "autoLoginAdapter()", "AutoLogin"},
      {[] { VeskLogin::Logout("a", "b", true); }, R"(logoutAdapter("a", "b", 1))",
       "Logout channel=a subChannel=b channelOnly=True"},
      {[] { VeskLogin::Bind("a", "b", "c", "d"); }, R"(bindAdapter("a", "b", "c", "d"))",
       "Bind channel=a permissions=b subChannel=c extraJson=d"},
      {[] { VeskLogin::CanBind("a", "b", "c"); }, R"(canBindAdapter("a", "b", "c"))",
       "CanBind channel=a channelInfo=b extraJson=c"},
      {[] { VeskLogin::Connect("a", "b", "c", "d"); }, R"(connectAdapter("a", "b", "c", "d"))",
       "connect channel= a permissions=b subChannel=c extraJson=d"},
      {[] { VeskLogin::Unconnect("a"); }, R"(unconnectAdapter("a"))", "unconnect channel= a"},
      {[] { VeskLogin::CheckUniversalLink("a", "b", "c"); }, R"(checkUniversalLinkAdapter("a", "b", "c"))",
       "CheckUniversalLink channel= a subChannel=b extraJson=c"},
      {[] { EXPECT_TRUE(VeskLogin::SwitchUser(false)); }, "switchUserAdapter(0)", "SwitchUser useLaunchUser=False"},
      {[] { VeskLogin::QueryUserInfo(); }, "queryUserInfoAdapter()", "QueryUserInfo"},
      {[] { VeskLogin::LoginWithConfirmCode(1, "b", "c"); }, R"(loginWithConfirmcodeAdapter(1, "b", "c"))",
       // Whether the confirm code itself may be written is still to be settled.
       testing::AllOf(StartsWith("LoginWithConfirmCode confirmcode="), testing::EndsWith(" actionType1 extraJsonc"))},
      {[] { VeskLogin::ResetGuest(); }, "resetGuestAdapter()", "ResetGuest Account"},
      {[] { VeskLogin::LoginUI("a"); }, R"(loginUIAdapter("a"))", "LoginUI"},
      {[] { VeskLogin::BindUI("a"); }, R"(bindUIAdapter("a"))", "BindUI"},
      {[] { VeskLogin::Check("a", "b", "c", "d"); }, R"(checkAdapter("a", "b", "c", "d"))", "Check"},
      {[] { VeskLogin::CheckLogin("a", "b", "c", "d"); }, R"(checkLoginAdapter("a", "b", "c", "d"))", "CheckLogin"},
      {[] { VeskLogin::BindWithConfirmCode("a", 2, "c"); }, R"(bindWithConfirmCodeAdapter("a", 2, "c"))",
       "BindWithConfirmCode"},
      {[] { EXPECT_EQ(VeskLogin::GetLoginRet(), nullptr); }, "getLoginRetAdapter()", "GetLoginRet retJson= "},
      {[] { EXPECT_EQ(VeskLogin::GetConnectRet(), nullptr); }, "getConnectRetAdapter()", "GetConnectRet retJson= "},
      // Crash
      {[] { VeskCrash::LogInfo(VeskCrashLevel::WirrelLogLevelError, "b", "c"); }, R"(logInfoAdapter(1, "b", "c"))",
       "LogInfo  level=1 tag=b log=c"},
      {[] { VeskCrash::SetUserValue("a", "b"); }, R"(setUserValueAdapter("a", "b"))", "SetUserValue  key=a value=b"},
      {[] { VeskCrash::SetUserId("a"); }, R"(setUserIdAdapter("a"))", "SetUserId userId = a"},
      {[] { VeskCrash::CloseCrashReport(); }, "closeCrashReportAdapter()", "Close Crash Report = "},
      {[] { VeskCrash::ReportException(1, "b", "c", "d", {{"k", "v"}}); },
       R"(reportExceptionAdapter(1, "b", "c", "d", "{"k":"v"}"))", std::nullopt},
      {[] { VeskCrash::SetCrashCallback(); }, "engineCrashCallback()", std::nullopt},
      // Friend
      {[&] { VeskFriend::SendMessage(share, "b"); }, Format(R"(sendMessageAdapter("{0}", "b"))", shareJson),
       Format("SendMessage infoJson={0} channel=b", shareJson)},
      {[&] { VeskFriend::Share(share, "b"); }, Format(R"(shareAdapter("{0}", "b"))", shareJson),
       Format("Share infoJson={0} channel=b", shareJson)},
      {[&] { VeskFriend::AddFriend(share, "b"); }, Format(R"(addFriendAdapter("{0}", "b"))", shareJson),
       Format("AddFriend infoJson={0} channel=b", shareJson)},
      {[] { VeskFriend::QueryFriends(1, 2, true, "d", "e", "f"); }, R"(queryFriendsAdapter(1, 2, 1, "d", "e", "f"))",
       "QueryFriends page=1 count=2 isInGame=True channel=d subChannel=e extraJson=f"},
      // Group
      {[] { VeskGroup::CreateGroup("a", "b", "c", "d", "e", "f"); },
       R"(createGroupAdapter("a", "b", "c", "d", "e", "f"))",
       "CreateGroup  unionID=a unionName=b roleName=c zoneID=d roleID=e extraJson=f"},
      {[] { VeskGroup::BindGroup("a", "b", "c", "d", "e", "f"); }, R"(bindGroupAdapter("a", "b", "c", "d", "e", "f"))",
       "BindGroup  unionID=a zoneID=b roleID=c groupID=d groupName=e extraJson=f"},
      {[] { VeskGroup::UnbindGroup("a", "b", "c", "d", "e"); }, R"(unbindGroupAdapter("a", "b", "c", "d", "e"))",
       "UnbindGroup  unionID=a unionName=b zoneID=c roleID=d extraJson=e"},
      {[] { VeskGroup::RemindToBindGroup("a", "b", "c", "d", "e", "f", "g"); },
       R"(remindToBindGroupAdapter("a", "b", "c", "d", "e", "f", "g"))",
       "RemindToBindGroup  unionID=a zoneID=b roleID=c roleName=d leaderOpenID=e leaderRoleID=f extraJson=g"},
      {[] { VeskGroup::GetGroupList(); }, "getGroupListAdapter()", "GetGroupList"},
      {[] { VeskGroup::GetGroupState("a", "b", "c"); }, R"(getGroupStateAdapter("a", "b", "c"))",
       "GetGroupState  unionID=a zoneID=b extraJson=c"},
      {[] { VeskGroup::GetGroupRelation("a", "b"); }, R"(getGroupRelationAdapter("a", "b"))",
       "GetGroupRelation  targetID=a extraJson=b"},
      {[] { VeskGroup::JoinGroup("a", "b", "c", "d", "e"); }, R"(joinGroupAdapter("a", "b", "c", "d", "e"))",
       "JoinGroup  unionID=a zoneID=b roleID=c groupID=d extraJson=e"},
      {[&] { VeskGroup::SendGroupMessage(groupMessage, "b"); },
       Format(R"(sendGroupMessageAdapter("{0}", "b"))", groupMessageJson),
       Format("SendGroupMessage  groupMessageJson={0} unionID=b", groupMessageJson)},
      // Notice
      {[] { EXPECT_EQ(VeskNotice::LoadNoticeData("a", "b", 3, "d", "e"), std::nullopt); },
       R"(loadNoticeDataAdapter("a", "b", 3, "d", "e"))",
       "LoadNoticeData noticeGroup=a language=b region=3 partition=d extraJson=e"},
      // Push
      {[] { VeskPush::RegisterPush("a", "b"); }, R"(registerPushAdapter("a", "b"))",
       "RegisterPush channel=a account=b"},
      {[] { VeskPush::UnregisterPush("a"); }, R"(unregisterPushAdapter("a"))", "UnregisterPush channel=a"},
      {[] { VeskPush::SetTag("a", "b"); }, R"(setTagAdapter("a", "b"))", "SetTag channel=a tag=b"},
      {[] { VeskPush::DeleteTag("a", "b"); }, R"(deleteTagAdapter("a", "b"))", "DeleteTag channel=a tag=b"},
      {[] { VeskPush::SetAccount("a", "b"); }, R"(setAccountAdapter("a", "b"))", "SetAccount channel=a account=b"},
      {[] { VeskPush::DeleteAccount("a", "b"); }, R"(deleteAccountAdapter("a", "b"))",
       "DeleteAccount channel=a account=b"},
      {[&] { VeskPush::AddLocalNotification("a", notification); },
       Format(R"(addLocalNotificationAdapter("a", "{0}"))", notificationJson),
       Format("AddLocalNotification channel=a localNotificationJson={0}", notificationJson)},
      {[] { VeskPush::ClearLocalNotifications("a"); }, R"(clearLocalNotificationsAdapter("a"))",
       "ClearLocalNotifications channel=a"},
      // Tools
      {[] { EXPECT_TRUE(VeskTools::IsAppInstalled("a", "b")); }, R"(isAppInstalledAdapter("a", "b"))",
       "IsAppInstalled channel=a"},
      {[] { VeskTools::OpenDeepLink("a"); }, R"(openDeepLinkAdapter("a"))", "OpenDeepLink link=a"},
      {[] { EXPECT_TRUE(VeskTools::ConvertShortUrl("a", "b")); }, R"(convertShortUrlAdapter("a", "b"))",
       "ConvertShortUrl url=a typeMark=b"},
      {[] { EXPECT_TRUE(VeskTools::GetFreeFlowInfo("a", "b")); }, R"(getFreeFlowInfoAdapter("a", "b"))",
       "getFreeFlowInfo key=a"},
      {[] { VeskTools::OpenVeydaWebView("a"); }, R"(openVeydaWebViewAdapter("a"))", "OpenVeydaWebView"},
      {[] { VeskTools::ReportVeyda("a"); }, R"(reportVeydaAdapter("a"))", "ReportVeyda"},
      {[] { VeskTools::ShowRatingAlert(); }, "showRatingAlertAdapter()", "ShowRatingAlert"},
      {[] { EXPECT_EQ(VeskTools::GetConfigChannel(), std::nullopt); }, "getConfigChannelAdapter()",
       "GetConfigChannel ="},
      {[] { EXPECT_TRUE(VeskTools::UpdateConfig({{"k", "v"}})); }, R"(updateConfigAdapter("{"k":"v"}"))",
       R"(UpdateConfig config = {"k":"v"})"},
      // Web view
      {[] { VeskWebView::OpenUrl("a", VeskWebViewOrientation::Portrait, true, false, "e", true); },
       R"(openUrlAdapter("a", 2, 1, 0, "e", 1))",
       "OpenUrl url=a screenType=Portrait isFullScreen=True isUseURLEcode=False extraJson=e isBrowser=True"},
      {[] { VeskWebView::OpenQevoCenter("a", "b", "c", "d", "e", "f", VeskWebViewOrientation::Landscape, "h"); },
       R"(openQevoCenterAdapter("a", "b", "c", "d", "e", "f", 3, "h"))",
       "OpenQevoCenter gameName=a actChannelId=b zoneId=c platformId=d roleId=f screenType=Landscape extraJson=h"},
      {[] { EXPECT_EQ(VeskWebView::GetEncodeUrl("a"), std::nullopt); }, R"(getEncodeUrlAdapter("a"))",
       "GetEncodeUrl url=a"},
      {[] { VeskWebView::CallJS("a"); }, R"(callJSAdapter("a"))", "CallJS jsonJsParam=a"},
      {[] { VeskWebView::Close(); }, "closeAdapter()", "Close"},
      // Report
      {[] { EXPECT_TRUE(VeskReport::Init("a")); }, R"(reportInitAdapter("a"))", "Init channel=a"},
      {[] { VeskReport::ReportEvent("a", {{"k", "v"}}, "c", true); }, R"(reportEventAdapter("a", "{"k":"v"}", "c", 1))",
       R"(ReportEvent eventName=a paramsJson={"k":"v"} spChannels=c isRealTime=True)"},
      {[] { VeskReport::SetPushToken("a"); }, R"(reportSetPushTokenAdapter("a"))", "SetPushToken pushToken="},
      {[] { EXPECT_EQ(VeskReport::GetInstanceID("a"), std::nullopt); }, R"(getInstanceIDAdapter("a"))",
       "GetInstanceID channel = a"},
      // Privacy
      {[] { VeskSensitive::SetCouldCollectSensitiveInfo(true); }, "setCouldCollectSensitiveInfoAdapter(1)",
       "Set could collect sensitive info = True"},
      {[] { VeskSensitive::SetSensitiveInfo("a"); }, R"(setSensitiveInfoAdapter("a"))",
       // Whether the information itself may be written is still to be settled.
       StartsWith("Set sensitive info =")},
      // Location
      {[] { VeskLBS::GetLocation(); }, "getLocationAdapter()", "GetLocation"},
      {[] { VeskLBS::ClearLocation(); }, "clearLocationAdapter()", "ClearLocation "},
      {[] { VeskLBS::GetNearby(); }, "getNearbyAdapter()", "GetNearby "},
      {[] { VeskLBS::GetIPInfo(); }, "getIPInfoAdapter()", "GetIPInfo"},
      // Game
      {[] { VeskGame::Setup("a", "b"); }, R"(setupAdapter("a", "b"))", "Setup channel=a extra=b"},
      {[] { VeskGame::ShowAchievement("a", "b"); }, R"(showAchievementAdapter("a", "b"))",
       "ShowAchievement channel=a extra=b"},
      {[] { VeskGame::ShowLeaderBoard("a", "b", "c"); }, R"(showLeaderBoardAdapter("a", "b", "c"))",
       "ShowLeaderBoard board=a extraJson=c"},
      {[] { VeskGame::SetScore("a", 2, "c", "d"); }, R"(setScoreAdapter("a", 2, "c", "d"))",
       "SetScore board=a score=2 channel=c extraJson=d"},
      {[] { VeskGame::UnlockAchievement("a", 2.5, "c", "d"); }, R"(unlockAchievementAdapter("a", 2.5, "c", "d"))",
       "UnlockAchievement achieve=a count=2.5 channel=c extraJson=d"},
      // Extend
      {[] { EXPECT_EQ(VeskExtend::Invoke("a", "b", "c"), std::nullopt); }, R"(extendInvokeAdapter("a", "b", "c"))",
       "Extend Invoke channel=a extendMethodName=b paramsJson=c"},
      // Account
      {[] { VeskAccount::RequestVerifyCode("a", "b", 3, 4, "e", "f", "g"); },
       R"(requestVerifyCodeAdapter("a", "b", 3, 4, "e", "f", "g"))", "RequestVerifyCode channel= a"},
      {[] { VeskAccount::ResetPassword("a", 2, "c", "d", "e", 6, 7, "h", "i", "j"); },
       R"(resetPasswordAdapter("a", 2, "c", "d", "e", 6, 7, "h", "i", "j"))", "ResetPassword channel= a"},
      {[] { VeskAccount::Modify("a", 2, "c", 4, 5, 6, "g", "h", 9, "j", "k", "l", "m"); },
       R"(modifyAdapter("a", 2, "c", 4, 5, 6, "g", "h", 9, "j", "k", "l", "m"))", "Modify channel= a"},
      {[] { VeskAccount::GetRegisterStatus("a", "b", 3, "d", "e", "f"); },
       R"(getRegisterStatusAdapter("a", "b", 3, "d", "e", "f"))", "GetRegisterStatus channel= a"},
      {[] { VeskAccount::GetReceiveEmail("a", "b", 3, "d", "e", "f"); },
       R"(getReceiveEmailAdapter("a", "b", 3, "d", "e", "f"))", "GetReceiveEmail channel= a"},
      {[] { VeskAccount::GetVerifyCodeStatus("a", "b", 3, 4, 5, "f", "g", "h"); },
       R"(getVerifyCodeStatusAdapter("a", "b", 3, 4, 5, "f", "g", "h"))", "GetVerifyCodeStatusAdapter channel= a"},
      {[] { VeskAccount::VerifyPassword("a", "b", "c", 4, "e", "f", "g"); },
       R"(verifyPasswordAdapter("a", "b", "c", 4, "e", "f", "g"))", "VerifyPassword channel= a"},
  };
  for (const AdapterCall& call : calls) {
    SCOPED_TRACE(call.Entry);
    call.Operation();
    EXPECT_THAT(TakeCalls(), ElementsAre(call.Entry));
    std::vector<std::string> lines = TakeInfos();
    for (std::string& line : lines) line = line.substr(line.starts_with(VeskLog::header) ? VeskLog::header.size() : 0);
    if (call.Line) {
      EXPECT_THAT(lines, ElementsAre(*call.Line));
    } else {
      EXPECT_THAT(lines, IsEmpty());
    }
  }
}

}  // namespace
}  // namespace Nimbex::Vesk
