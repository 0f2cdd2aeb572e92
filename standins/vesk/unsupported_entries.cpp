// The entries that need the publisher's servers, a chat app or a screen of the SDK.

#include "sdk/account/bridge/adapter_entries.h"
#include "standins/host/host.h"
#include "standins/vesk/session.h"

using namespace Nimbex::Vesk;

namespace {

// Queues NOT_SUPPORT under the given id. The refusal reaches the callback from the session's
// thread, like a real result, so a client waiting for that id gets its answer. With no callback
// set, or outside a run, nothing is sent.
void Refuse(VeskMethodNameID methodId) {
  StandIns::Session::Answer(methodId, [](StandIns::Session&) { return StandIns::Outcome(NOT_SUPPORT); });
}

}  // namespace

// The parameters have no names because nothing reads them: the refusal is the same for every
// channel, and null arguments do no harm. Their types still have to agree with the declaration in
// the bridge header.
void bindAdapter(const char*, const char*, const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_LOGIN_BIND); });
}
// The client gets an error code here and not a yes or no, so it learns nothing about whether the
// account could be bound.
void canBindAdapter(const char*, const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_LOGIN_CANBIND); });
}
// Leaves the session's guest alone; no connection is remembered, which fits the null from
// `getConnectRetAdapter`.
void connectAdapter(const char*, const char*, const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_LOGIN_CONNECT); });
}
// Refused although there is nothing connected, rather than reported as a success.
void unconnectAdapter(const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_LOGIN_UNCONNECT); });
}
void checkUniversalLinkAdapter(const char*, const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_LOGIN_CHECK_UL); });
}
// Answers twice: 0 goes back at once, and the refusal follows under VESK_LOGIN_SWITCHUSER. The
// guest stays who it was.
int32_t switchUserAdapter(int32_t) {
  return StandIns::Host::Entry([&]() -> int32_t {
    Refuse(VESK_LOGIN_SWITCHUSER);
    return 0;
  });
}
// Does not fall back to the guest. The one login that can succeed goes through `loginAdapter`.
void loginWithConfirmcodeAdapter(int32_t, const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_LOGIN_LOGINWITHCONFIRMCODE); });
}
// No screen opens, so the refusal is what tells the client to stop waiting for one.
void loginUIAdapter(const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_LOGIN_LOGINUI); });
}
void bindUIAdapter(const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_LOGIN_BINDUI); });
}
void checkAdapter(const char*, const char*, const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_LOGIN_CHECK); });
}
// Has its own id, apart from the plain check above, so the two refusals can be told apart.
void checkLoginAdapter(const char*, const char*, const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_LOGIN_CHECK_AND_LOGIN); });
}
void bindWithConfirmCodeAdapter(const char*, int32_t, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_LOGIN_BIND_WITH_CONFIRMCODE); });
}

// Friends have two entries that do work here, `sendMessageAdapter` and `shareAdapter`, which write
// to the outbox; adding and listing friends are refused.
void addFriendAdapter(const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_FRIEND_ADD_FRIEND); });
}
// The refusal carries no list at all, which differs from a success with an empty one.
void queryFriendsAdapter(int32_t, int32_t, int32_t, const char*, const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_FRIEND_QUERY_FRIEND); });
}

// The group entries each refuse under an id of their own, so a client with several calls under way
// can match the answers.
void createGroupAdapter(const char*, const char*, const char*, const char*, const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_GROUP_CREATE); });
}
void bindGroupAdapter(const char*, const char*, const char*, const char*, const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_GROUP_BIND); });
}
void unbindGroupAdapter(const char*, const char*, const char*, const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_GROUP_UNBIND); });
}
void remindToBindGroupAdapter(const char*, const char*, const char*, const char*, const char*, const char*,
                              const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_GROUP_REMIND_TO_BIND); });
}
void getGroupListAdapter() {
  StandIns::Host::Entry([&] { Refuse(VESK_GROUP_GET_GROUP_LIST); });
}
void getGroupStateAdapter(const char*, const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_GROUP_GET_GROUP_STATE); });
}
void getGroupRelationAdapter(const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_GROUP_GET_GROUP_RELATION); });
}
void joinGroupAdapter(const char*, const char*, const char*, const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_GROUP_JOIN); });
}
// Unlike a message to a friend, a group message is not put in the outbox; its content is
// discarded.
void sendGroupMessageAdapter(const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_GROUP_SEND_GROUP_MESSAGE); });
}

// Null says there is no text to hand back, and the refusal comes through the callback as well. The
// lambda names its return type because a bare nullptr would be deduced as std::nullptr_t.
char* loadNoticeDataAdapter(const char*, const char*, int32_t, const char*, const char*) {
  return StandIns::Host::Entry([&]() -> char* {
    Refuse(VESK_NOTICE_LOAD_DATA);
    return nullptr;
  });
}

// No registration is kept, so the tag and account calls below have nothing to build on and are
// refused in the same way.
void registerPushAdapter(const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_PUSH_REGISTER_PUSH); });
}
void unregisterPushAdapter(const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_PUSH_UNREGISTER_PUSH); });
}
void setTagAdapter(const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_PUSH_SET_TAG); });
}
void deleteTagAdapter(const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_PUSH_DELETE_TAG); });
}
void setAccountAdapter(const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_PUSH_SET_ACCOUNT); });
}
void deleteAccountAdapter(const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_PUSH_DELETE_ACCOUNT); });
}
// The notification is neither stored nor scheduled, and the client is told so by the refusal.
void addLocalNotificationAdapter(const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_PUSH_ADD_LOCAL_NOTIFICATION); });
}
// Refused too, although no notification can be waiting.
void clearLocalNotificationsAdapter(const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_PUSH_CLEAR_LOCAL_NOTIFICATION); });
}

void openDeepLinkAdapter(const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_TOOLS_OPEN_DEEPLINK); });
}
// The 0 is the direct return value and holds no URL; the outcome is in the refusal under
// VESK_TOOLS_CONVERT_SHORT_URL.
int32_t convertShortUrlAdapter(const char*, const char*) {
  return StandIns::Host::Entry([&]() -> int32_t {
    Refuse(VESK_TOOLS_CONVERT_SHORT_URL);
    return 0;
  });
}
// Same pattern as the short URL: 0 now, the refusal later.
int32_t getFreeFlowInfoAdapter(const char*, const char*) {
  return StandIns::Host::Entry([&]() -> int32_t {
    Refuse(VESK_TOOLS_FREE_FLOW);
    return 0;
  });
}
// Refused under the id for closing, as are the two entries below. Nothing opens, and a client that
// waits for the page to close gets an answer.
void openVeydaWebViewAdapter(const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_WEBVIEW_CLOSE); });
}

void openUrlAdapter(const char*, int32_t, int32_t, int32_t, const char*, int32_t) {
  StandIns::Host::Entry([&] { Refuse(VESK_WEBVIEW_CLOSE); });
}
// Shares its id with the two openers above and with `closeAdapter`, so the id alone does not tell
// which of the four calls was refused.
void openQevoCenterAdapter(const char*, const char*, const char*, const char*, const char*, const char*, int32_t,
                           const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_WEBVIEW_CLOSE); });
}
// Null is returned rather than the plain URL, so a caller has to be ready for no text.
char* getEncodeUrlAdapter(const char*) {
  return StandIns::Host::Entry([&]() -> char* {
    Refuse(VESK_WEBVIEW_GET_ENCODE_URL);
    return nullptr;
  });
}
// There is no open page to run a script in, since the openers above refuse.
void callJSAdapter(const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_WEBVIEW_JS_CALL); });
}
void closeAdapter() {
  StandIns::Host::Entry([&] { Refuse(VESK_WEBVIEW_CLOSE); });
}

// The four location entries refuse without asking the system for a position.
void getLocationAdapter() {
  StandIns::Host::Entry([&] { Refuse(VESK_LBS_GETLOCATION); });
}
// The constant is spelt with VEKS, so a search for VESK_LBS does not find it.
void clearLocationAdapter() {
  StandIns::Host::Entry([&] { Refuse(VEKS_LBS_CLEARLOCATION); });
}
void getNearbyAdapter() {
  StandIns::Host::Entry([&] { Refuse(VESK_LBS_GETNEARBY); });
}
void getIPInfoAdapter() {
  StandIns::Host::Entry([&] { Refuse(VESK_LBS_GETIPINFO); });
}

// The game service is not set up, and the achievement, leader board and score calls below refuse
// whether or not this one came first.
void setupAdapter(const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_GAME_SETUP); });
}
void showAchievementAdapter(const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_GAME_SHOW_ACHIEVEMENT); });
}
void showLeaderBoardAdapter(const char*, const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_GAME_SHOW_LEADER_BOARD); });
}
// The score is not kept, so nothing can be read back later in the run.
void setScoreAdapter(const char*, int32_t, const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_GAME_SET_SCORE); });
}
void unlockAchievementAdapter(const char*, double, const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_GAME_UNLOCK_ACHIEVE); });
}

// One id serves whatever extension is asked for; neither its name nor its arguments are looked at.
char* extendInvokeAdapter(const char*, const char*, const char*) {
  return StandIns::Host::Entry([&]() -> char* {
    Refuse(VESK_EXTEND);
    return nullptr;
  });
}

// No code is sent to anyone, so the calls below that take one are refused without checking it.
void requestVerifyCodeAdapter(const char*, const char*, int32_t, int32_t, const char*, const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_ACCOUNT_VERIFY_CODE); });
}
void resetPasswordAdapter(const char*, int32_t, const char*, const char*, const char*, int32_t, int32_t, const char*,
                          const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_ACCOUNT_RESET_PASSWORD); });
}
void modifyAdapter(const char*, int32_t, const char*, int32_t, int32_t, int32_t, const char*, const char*, int32_t,
                   const char*, const char*, const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_ACCOUNT_MODIFY); });
}
// The answer is an error and leaves open whether the account is registered.
void getRegisterStatusAdapter(const char*, const char*, int32_t, const char*, const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_ACCOUNT_REGISTER_STATUS); });
}
void getReceiveEmailAdapter(const char*, const char*, int32_t, const char*, const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_ACCOUNT_GET_RECEIVE_EMAIL); });
}
void getVerifyCodeStatusAdapter(const char*, const char*, int32_t, int32_t, int32_t, const char*, const char*,
                                const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_ACCOUNT_VERIFY_CODE_STATUS); });
}
// Refuses without reading the password; a wrong and a right one get the same answer.
void verifyPasswordAdapter(const char*, const char*, const char*, int32_t, const char*, const char*, const char*) {
  StandIns::Host::Entry([&] { Refuse(VESK_ACCOUNT_VERIFY_PASSWORD); });
}

// These have no result id to refuse with. They do nothing, and say so where they return something.

char* getConnectRetAdapter() {
  // Returned directly, with no message through the callback. Null agrees with `connectAdapter`,
  // which connects nothing.
  return StandIns::Host::Entry([&]() -> char* { return nullptr; });
}
// The empty body still goes through `Host::Entry` like the other entries. The report is discarded.
void reportVeydaAdapter(const char*) {
  StandIns::Host::Entry([&] {});
}
void showRatingAlertAdapter() {
  StandIns::Host::Entry([&] {});
}
// The 0 is all the client gets; no result follows.
int32_t reportInitAdapter(const char*) {
  return StandIns::Host::Entry([&]() -> int32_t { return 0; });
}
void reportEventAdapter(const char*, const char*, const char*, int32_t) {
  StandIns::Host::Entry([&] {});
}
void reportSetPushTokenAdapter(const char*) {
  StandIns::Host::Entry([&] {});
}
// A caller has to cope with null, because no id is made up here.
char* getInstanceIDAdapter(const char*) {
  return StandIns::Host::Entry([&]() -> char* { return nullptr; });
}
void setCouldCollectSensitiveInfoAdapter(int32_t) {
  StandIns::Host::Entry([&] {});
}
void setSensitiveInfoAdapter(const char*) {
  StandIns::Host::Entry([&] {});
}
// The line is dropped and does not reach a log of this program.
void logInfoAdapter(int32_t, const char*, const char*) {
  StandIns::Host::Entry([&] {});
}
void setUserValueAdapter(const char*, const char*) {
  StandIns::Host::Entry([&] {});
}
void setUserIdAdapter(const char*) {
  StandIns::Host::Entry([&] {});
}
void closeCrashReportAdapter() {
  StandIns::Host::Entry([&] {});
}
// Drops the exception's details and returns normally, so the client carries on after the call.
void reportExceptionAdapter(int32_t, const char*, const char*, const char*, const char*) {
  StandIns::Host::Entry([&] {});
}
void engineCrashCallback() {
  StandIns::Host::Entry([&] {});
}
