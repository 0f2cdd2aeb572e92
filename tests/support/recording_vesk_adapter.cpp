#include "recording_vesk_adapter.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace {

std::string calls;

std::string Show(const char* text) { return text ? '"' + std::string(text) + '"' : "null"; }
std::string Show(int32_t number) { return std::to_string(number); }
std::string Show(double number) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", number);
  return text;
}

/// Writes down a call as `name("text", 1, null)`. Every entry answers with a null text or with true.
template <class... Arguments>
void Record(const char* name, const Arguments&... arguments) {
  std::string line = std::string(name) + "(";
  const char* separator = "";
  ((line += std::exchange(separator, ", ") + Show(arguments)), ...);
  calls += line + ")\n";
}

}  // namespace

char* recording_take_calls() { return strdup(std::exchange(calls, {}).c_str()); }

void setEngineCallback(VeskRetJsonEventHandler) {}

void loginAdapter(const char* channel, const char* permissions, const char* subChannel, const char* extraJson) {
  Record("loginAdapter", channel, permissions, subChannel, extraJson);
}
void autoLoginAdapter() { Record("autoLoginAdapter"); }
void logoutAdapter(const char* channel, const char* subChannel, int32_t channelOnly) {
  Record("logoutAdapter", channel, subChannel, channelOnly);
}
void bindAdapter(const char* channel, const char* permissions, const char* subChannel, const char* extraJson) {
  Record("bindAdapter", channel, permissions, subChannel, extraJson);
}
void canBindAdapter(const char* channel, const char* channelInfo, const char* extraJson) {
  Record("canBindAdapter", channel, channelInfo, extraJson);
}
void connectAdapter(const char* channel, const char* permissions, const char* subChannel, const char* extraJson) {
  Record("connectAdapter", channel, permissions, subChannel, extraJson);
}
void unconnectAdapter(const char* channel) { Record("unconnectAdapter", channel); }
void checkUniversalLinkAdapter(const char* channel, const char* subChannel, const char* extraJson) {
  Record("checkUniversalLinkAdapter", channel, subChannel, extraJson);
}
int32_t switchUserAdapter(int32_t useLaunchUser) {
  Record("switchUserAdapter", useLaunchUser);
  return 1;
}
void queryUserInfoAdapter() { Record("queryUserInfoAdapter"); }
void loginWithConfirmcodeAdapter(int32_t actionType, const char* confirmcode, const char* extraJson) {
  Record("loginWithConfirmcodeAdapter", actionType, confirmcode, extraJson);
}
void resetGuestAdapter() { Record("resetGuestAdapter"); }
void loginUIAdapter(const char* extraJson) { Record("loginUIAdapter", extraJson); }
void bindUIAdapter(const char* extraJson) { Record("bindUIAdapter", extraJson); }
void checkAdapter(const char* channel, const char* permissions, const char* subChannel, const char* extraJson) {
  Record("checkAdapter", channel, permissions, subChannel, extraJson);
}
void checkLoginAdapter(const char* channel, const char* permissions, const char* subChannel, const char* extraJson) {
  Record("checkLoginAdapter", channel, permissions, subChannel, extraJson);
}
void bindWithConfirmCodeAdapter(const char* confirmCode, int32_t channelID, const char* extraJson) {
  Record("bindWithConfirmCodeAdapter", confirmCode, channelID, extraJson);
}
char* getLoginRetAdapter() {
  Record("getLoginRetAdapter");
  return nullptr;
}
char* getConnectRetAdapter() {
  Record("getConnectRetAdapter");
  return nullptr;
}
void sendMessageAdapter(const char* infoJson, const char* channel) { Record("sendMessageAdapter", infoJson, channel); }
void shareAdapter(const char* infoJson, const char* channel) { Record("shareAdapter", infoJson, channel); }
void addFriendAdapter(const char* infoJson, const char* channel) { Record("addFriendAdapter", infoJson, channel); }
void queryFriendsAdapter(int32_t page, int32_t count, int32_t isInGame, const char* channel, const char* subChannel,
                         const char* extraJson) {
  Record("queryFriendsAdapter", page, count, isInGame, channel, subChannel, extraJson);
}
void createGroupAdapter(const char* unionID, const char* unionName, const char* roleName, const char* zoneID,
                        const char* roleID, const char* extraJson) {
  Record("createGroupAdapter", unionID, unionName, roleName, zoneID, roleID, extraJson);
}
void bindGroupAdapter(const char* unionID, const char* zoneID, const char* roleID, const char* groupID,
                      const char* groupName, const char* extraJson) {
  Record("bindGroupAdapter", unionID, zoneID, roleID, groupID, groupName, extraJson);
}
void unbindGroupAdapter(const char* unionID, const char* unionName, const char* zoneID, const char* roleID,
                        const char* extraJson) {
  Record("unbindGroupAdapter", unionID, unionName, zoneID, roleID, extraJson);
}
void remindToBindGroupAdapter(const char* unionID, const char* zoneID, const char* roleID, const char* roleName,
                              const char* leaderOpenID, const char* leaderRoleID, const char* extraJson) {
  Record("remindToBindGroupAdapter", unionID, zoneID, roleID, roleName, leaderOpenID, leaderRoleID, extraJson);
}
void getGroupListAdapter() { Record("getGroupListAdapter"); }
void getGroupStateAdapter(const char* unionID, const char* zoneID, const char* extraJson) {
  Record("getGroupStateAdapter", unionID, zoneID, extraJson);
}
void getGroupRelationAdapter(const char* targetID, const char* extraJson) {
  Record("getGroupRelationAdapter", targetID, extraJson);
}
void joinGroupAdapter(const char* unionID, const char* zoneID, const char* roleID, const char* groupID,
                      const char* extraJson) {
  Record("joinGroupAdapter", unionID, zoneID, roleID, groupID, extraJson);
}
void sendGroupMessageAdapter(const char* groupMessageJson, const char* unionID) {
  Record("sendGroupMessageAdapter", groupMessageJson, unionID);
}
char* loadNoticeDataAdapter(const char* noticeGroup, const char* language, int32_t region, const char* partition,
                            const char* extraJson) {
  Record("loadNoticeDataAdapter", noticeGroup, language, region, partition, extraJson);
  return nullptr;
}
void registerPushAdapter(const char* channel, const char* account) { Record("registerPushAdapter", channel, account); }
void unregisterPushAdapter(const char* channel) { Record("unregisterPushAdapter", channel); }
void setTagAdapter(const char* channel, const char* tag) { Record("setTagAdapter", channel, tag); }
void deleteTagAdapter(const char* channel, const char* tag) { Record("deleteTagAdapter", channel, tag); }
void setAccountAdapter(const char* channel, const char* account) { Record("setAccountAdapter", channel, account); }
void deleteAccountAdapter(const char* channel, const char* account) {
  Record("deleteAccountAdapter", channel, account);
}
void addLocalNotificationAdapter(const char* channel, const char* localNotificationJson) {
  Record("addLocalNotificationAdapter", channel, localNotificationJson);
}
void clearLocalNotificationsAdapter(const char* channel) { Record("clearLocalNotificationsAdapter", channel); }
int32_t isAppInstalledAdapter(const char* channel, const char* extra) {
  Record("isAppInstalledAdapter", channel, extra);
  return 1;
}
void openDeepLinkAdapter(const char* link) { Record("openDeepLinkAdapter", link); }
int32_t convertShortUrlAdapter(const char* url, const char* typeMark) {
  Record("convertShortUrlAdapter", url, typeMark);
  return 1;
}
int32_t getFreeFlowInfoAdapter(const char* key, const char* extra) {
  Record("getFreeFlowInfoAdapter", key, extra);
  return 1;
}
void openVeydaWebViewAdapter(const char* jsonStr) { Record("openVeydaWebViewAdapter", jsonStr); }
void reportVeydaAdapter(const char* serialNumber) { Record("reportVeydaAdapter", serialNumber); }
void showRatingAlertAdapter() { Record("showRatingAlertAdapter"); }
char* getConfigChannelAdapter() {
  Record("getConfigChannelAdapter");
  return nullptr;
}
int32_t updateConfigAdapter(const char* configsJson) {
  Record("updateConfigAdapter", configsJson);
  return 1;
}
char* getConfigAdapter(const char* key) {
  Record("getConfigAdapter", key);
  return nullptr;
}
void openUrlAdapter(const char* url, int32_t screenType, int32_t isFullScreen, int32_t isUseURLEcode,
                    const char* extraJson, int32_t isBrowser) {
  Record("openUrlAdapter", url, screenType, isFullScreen, isUseURLEcode, extraJson, isBrowser);
}
void openQevoCenterAdapter(const char* gameName, const char* actChannelId, const char* zoneId, const char* platformId,
                           const char* partitionId, const char* roleId, int32_t screenType, const char* extraJson) {
  Record("openQevoCenterAdapter", gameName, actChannelId, zoneId, platformId, partitionId, roleId, screenType,
         extraJson);
}
char* getEncodeUrlAdapter(const char* url) {
  Record("getEncodeUrlAdapter", url);
  return nullptr;
}
void callJSAdapter(const char* jsonJsParam) { Record("callJSAdapter", jsonJsParam); }
void closeAdapter() { Record("closeAdapter"); }
int32_t reportInitAdapter(const char* channel) {
  Record("reportInitAdapter", channel);
  return 1;
}
void reportEventAdapter(const char* eventName, const char* paramsJson, const char* spChannels, int32_t isRealTime) {
  Record("reportEventAdapter", eventName, paramsJson, spChannels, isRealTime);
}
void reportSetPushTokenAdapter(const char* pushToken) { Record("reportSetPushTokenAdapter", pushToken); }
char* getInstanceIDAdapter(const char* channel) {
  Record("getInstanceIDAdapter", channel);
  return nullptr;
}
void setCouldCollectSensitiveInfoAdapter(int32_t couldCollect) {
  Record("setCouldCollectSensitiveInfoAdapter", couldCollect);
}
void setSensitiveInfoAdapter(const char* jsonInfo) { Record("setSensitiveInfoAdapter", jsonInfo); }
void getLocationAdapter() { Record("getLocationAdapter"); }
void clearLocationAdapter() { Record("clearLocationAdapter"); }
void getNearbyAdapter() { Record("getNearbyAdapter"); }
void getIPInfoAdapter() { Record("getIPInfoAdapter"); }
void setupAdapter(const char* channel, const char* extraJson) { Record("setupAdapter", channel, extraJson); }
void showAchievementAdapter(const char* channel, const char* extraJson) {
  Record("showAchievementAdapter", channel, extraJson);
}
void showLeaderBoardAdapter(const char* board, const char* channel, const char* extraJson) {
  Record("showLeaderBoardAdapter", board, channel, extraJson);
}
void setScoreAdapter(const char* board, int32_t score, const char* channel, const char* extraJson) {
  Record("setScoreAdapter", board, score, channel, extraJson);
}
void unlockAchievementAdapter(const char* achieve, double count, const char* channel, const char* extraJson) {
  Record("unlockAchievementAdapter", achieve, count, channel, extraJson);
}
char* extendInvokeAdapter(const char* channel, const char* extendMethodName, const char* paramsJson) {
  Record("extendInvokeAdapter", channel, extendMethodName, paramsJson);
  return nullptr;
}
void requestVerifyCodeAdapter(const char* channel, const char* account, int32_t codeType, int32_t accountType,
                              const char* langType, const char* areaCode, const char* extraJson) {
  Record("requestVerifyCodeAdapter", channel, account, codeType, accountType, langType, areaCode, extraJson);
}
void resetPasswordAdapter(const char* channel, int32_t verifyType, const char* account, const char* password,
                          const char* oldPassword, int32_t accountType, int32_t verifyCode, const char* langType,
                          const char* areaCode, const char* extraJson) {
  Record("resetPasswordAdapter", channel, verifyType, account, password, oldPassword, accountType, verifyCode, langType,
         areaCode, extraJson);
}
void modifyAdapter(const char* channel, int32_t verifyType, const char* account, int32_t accountType,
                   int32_t verifyCode, int32_t verifyCodeModify, const char* password, const char* accountModify,
                   int32_t accountTypeModify, const char* areaCodeModify, const char* langType, const char* areaCode,
                   const char* extraJson) {
  Record("modifyAdapter", channel, verifyType, account, accountType, verifyCode, verifyCodeModify, password,
         accountModify, accountTypeModify, areaCodeModify, langType, areaCode, extraJson);
}
void getRegisterStatusAdapter(const char* channel, const char* account, int32_t accountType, const char* langType,
                              const char* areaCode, const char* extraJson) {
  Record("getRegisterStatusAdapter", channel, account, accountType, langType, areaCode, extraJson);
}
void getReceiveEmailAdapter(const char* channel, const char* account, int32_t accountType, const char* langType,
                            const char* areaCode, const char* extraJson) {
  Record("getReceiveEmailAdapter", channel, account, accountType, langType, areaCode, extraJson);
}
void getVerifyCodeStatusAdapter(const char* channel, const char* account, int32_t accountType, int32_t verifyCode,
                                int32_t codeType, const char* langType, const char* areaCode, const char* extraJson) {
  Record("getVerifyCodeStatusAdapter", channel, account, accountType, verifyCode, codeType, langType, areaCode,
         extraJson);
}
void verifyPasswordAdapter(const char* channel, const char* account, const char* password, int32_t accountType,
                           const char* langType, const char* areaCode, const char* extraJson) {
  Record("verifyPasswordAdapter", channel, account, password, accountType, langType, areaCode, extraJson);
}
void logInfoAdapter(int32_t level, const char* tag, const char* log) { Record("logInfoAdapter", level, tag, log); }
void setUserValueAdapter(const char* k, const char* v) { Record("setUserValueAdapter", k, v); }
void setUserIdAdapter(const char* userId) { Record("setUserIdAdapter", userId); }
void closeCrashReportAdapter() { Record("closeCrashReportAdapter"); }
void reportExceptionAdapter(int32_t type, const char* exceptionName, const char* exceptionMsg,
                            const char* exceptionStack, const char* extInfoJson) {
  Record("reportExceptionAdapter", type, exceptionName, exceptionMsg, exceptionStack, extInfoJson);
}
void engineCrashCallback() { Record("engineCrashCallback"); }
