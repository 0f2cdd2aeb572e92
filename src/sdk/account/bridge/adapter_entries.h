/*
 * Declares the plain C-style boundary between the game and the adapter library, using just
 * numbers, texts and one function pointer. Requests go in as separate arguments, with structured
 * data packed into JSON texts. Many entries return nothing, and results arrive through the one
 * callback given to `setEngineCallback`, marked with a method id; others hand back a number or a
 * text directly. Many neighbouring parameters share a type, so the compiler accepts swapped
 * arguments, and the order, which differs between entries, has to be checked at each call.
 */
#pragma once

// The entries of the publisher's adapter library. Texts are UTF-8 and may be null; whoever receives a returned text
// releases it with `free`. Flags are 32-bit integers.

#include <cstdint>

#include "engine/device/native_host.h"

/// Receives a result, on any thread. The text it returns matters only for the two crash callbacks.
using VeskRetJsonEventHandler = char* (*)(int32_t methodId, const char* json);

// The pointer carries no context, so the receiver must reach its state by other means and tell
// results apart by `methodId`. Since it may run on any thread, that state needs guarding. A text
// it returns is released with `free`, so it has to come from `malloc` or a relative, never from a
// literal or a string's buffer.
OBEL_NATIVE_EXPORT void setEngineCallback(VeskRetJsonEventHandler callback);

// Login
OBEL_NATIVE_EXPORT void loginAdapter(const char* channel, const char* permissions, const char* subChannel,
                                     const char* extraJson);
OBEL_NATIVE_EXPORT void autoLoginAdapter();
OBEL_NATIVE_EXPORT void logoutAdapter(const char* channel, const char* subChannel, int32_t channelOnly);
// Takes the same four texts in the same order as `loginAdapter`.
OBEL_NATIVE_EXPORT void bindAdapter(const char* channel, const char* permissions, const char* subChannel,
                                    const char* extraJson);
// The second text is `channelInfo` here, where `bindAdapter` has the permissions.
OBEL_NATIVE_EXPORT void canBindAdapter(const char* channel, const char* channelInfo, const char* extraJson);
OBEL_NATIVE_EXPORT void connectAdapter(const char* channel, const char* permissions, const char* subChannel,
                                       const char* extraJson);
OBEL_NATIVE_EXPORT void unconnectAdapter(const char* channel);
// Without permissions, the sub-channel moves up to second place.
OBEL_NATIVE_EXPORT void checkUniversalLinkAdapter(const char* channel, const char* subChannel, const char* extraJson);
// Answers with a number at once, unlike the void entries around it.
OBEL_NATIVE_EXPORT int32_t switchUserAdapter(int32_t useLaunchUser);
OBEL_NATIVE_EXPORT void queryUserInfoAdapter();
OBEL_NATIVE_EXPORT void loginWithConfirmcodeAdapter(int32_t actionType, const char* confirmcode, const char* extraJson);
OBEL_NATIVE_EXPORT void resetGuestAdapter();
OBEL_NATIVE_EXPORT void loginUIAdapter(const char* extraJson);
OBEL_NATIVE_EXPORT void bindUIAdapter(const char* extraJson);
OBEL_NATIVE_EXPORT void checkAdapter(const char* channel, const char* permissions, const char* subChannel,
                                     const char* extraJson);
OBEL_NATIVE_EXPORT void checkLoginAdapter(const char* channel, const char* permissions, const char* subChannel,
                                          const char* extraJson);
// The code comes first and the channel follows as a number, whereas `bindAdapter` takes the
// channel first and as text.
OBEL_NATIVE_EXPORT void bindWithConfirmCodeAdapter(const char* confirmCode, int32_t channelID, const char* extraJson);
// Hands its text straight to the caller, who releases it once; `free` accepts null, so an empty
// answer needs no special case.
OBEL_NATIVE_EXPORT char* getLoginRetAdapter();
OBEL_NATIVE_EXPORT char* getConnectRetAdapter();

// Friend
OBEL_NATIVE_EXPORT void sendMessageAdapter(const char* infoJson, const char* channel);
// The JSON comes before the channel here, the reverse of the push entries. Both are texts, so a
// mix-up compiles.
OBEL_NATIVE_EXPORT void shareAdapter(const char* infoJson, const char* channel);
OBEL_NATIVE_EXPORT void addFriendAdapter(const char* infoJson, const char* channel);
// Page, count and the flag are three integers in a row, told apart by position alone.
OBEL_NATIVE_EXPORT void queryFriendsAdapter(int32_t page, int32_t count, int32_t isInGame, const char* channel,
                                            const char* subChannel, const char* extraJson);

// Group
OBEL_NATIVE_EXPORT void createGroupAdapter(const char* unionID, const char* unionName, const char* roleName,
                                           const char* zoneID, const char* roleID, const char* extraJson);
// Zone and role come directly after the union here, while `unbindGroupAdapter` puts the union's
// name between them.
OBEL_NATIVE_EXPORT void bindGroupAdapter(const char* unionID, const char* zoneID, const char* roleID,
                                         const char* groupID, const char* groupName, const char* extraJson);
OBEL_NATIVE_EXPORT void unbindGroupAdapter(const char* unionID, const char* unionName, const char* zoneID,
                                           const char* roleID, const char* extraJson);
// The role's id precedes its name, the opposite of `createGroupAdapter`, and the leader's two ids
// follow.
OBEL_NATIVE_EXPORT void remindToBindGroupAdapter(const char* unionID, const char* zoneID, const char* roleID,
                                                 const char* roleName, const char* leaderOpenID,
                                                 const char* leaderRoleID, const char* extraJson);
OBEL_NATIVE_EXPORT void getGroupListAdapter();
OBEL_NATIVE_EXPORT void getGroupStateAdapter(const char* unionID, const char* zoneID, const char* extraJson);
OBEL_NATIVE_EXPORT void getGroupRelationAdapter(const char* targetID, const char* extraJson);
OBEL_NATIVE_EXPORT void joinGroupAdapter(const char* unionID, const char* zoneID, const char* roleID,
                                         const char* groupID, const char* extraJson);
// The message leads and the union comes second, unlike in the entries that bind, unbind or join.
OBEL_NATIVE_EXPORT void sendGroupMessageAdapter(const char* groupMessageJson, const char* unionID);

// Notice
OBEL_NATIVE_EXPORT char* loadNoticeDataAdapter(const char* noticeGroup, const char* language, int32_t region,
                                               const char* partition, const char* extraJson);

// Push
OBEL_NATIVE_EXPORT void registerPushAdapter(const char* channel, const char* account);
OBEL_NATIVE_EXPORT void unregisterPushAdapter(const char* channel);
OBEL_NATIVE_EXPORT void setTagAdapter(const char* channel, const char* tag);
OBEL_NATIVE_EXPORT void deleteTagAdapter(const char* channel, const char* tag);
OBEL_NATIVE_EXPORT void setAccountAdapter(const char* channel, const char* account);
OBEL_NATIVE_EXPORT void deleteAccountAdapter(const char* channel, const char* account);
// The channel leads and the notification follows as one JSON text.
OBEL_NATIVE_EXPORT void addLocalNotificationAdapter(const char* channel, const char* localNotificationJson);
OBEL_NATIVE_EXPORT void clearLocalNotificationsAdapter(const char* channel);

// Tools
OBEL_NATIVE_EXPORT int32_t isAppInstalledAdapter(const char* channel, const char* extra);
OBEL_NATIVE_EXPORT void openDeepLinkAdapter(const char* link);
// The return value is a number, so the converted address cannot come back through it.
OBEL_NATIVE_EXPORT int32_t convertShortUrlAdapter(const char* url, const char* typeMark);
// This too returns a number, whereas `getConfigAdapter` looks up its key and returns a text to be
// released.
OBEL_NATIVE_EXPORT int32_t getFreeFlowInfoAdapter(const char* key, const char* extra);
OBEL_NATIVE_EXPORT void openVeydaWebViewAdapter(const char* jsonStr);
OBEL_NATIVE_EXPORT void reportVeydaAdapter(const char* serialNumber);
OBEL_NATIVE_EXPORT void showRatingAlertAdapter();
OBEL_NATIVE_EXPORT char* getConfigChannelAdapter();
OBEL_NATIVE_EXPORT int32_t updateConfigAdapter(const char* configsJson);
OBEL_NATIVE_EXPORT char* getConfigAdapter(const char* key);

// Web view
OBEL_NATIVE_EXPORT void openUrlAdapter(const char* url, int32_t screenType, int32_t isFullScreen, int32_t isUseURLEcode,
                                       const char* extraJson, int32_t isBrowser);
// The screen type comes after six texts here, but directly after the address in `openUrlAdapter`.
OBEL_NATIVE_EXPORT void openQevoCenterAdapter(const char* gameName, const char* actChannelId, const char* zoneId,
                                              const char* platformId, const char* partitionId, const char* roleId,
                                              int32_t screenType, const char* extraJson);
// The input is left untouched, and the result is a separate text that the caller releases.
OBEL_NATIVE_EXPORT char* getEncodeUrlAdapter(const char* url);
OBEL_NATIVE_EXPORT void callJSAdapter(const char* jsonJsParam);
OBEL_NATIVE_EXPORT void closeAdapter();

// Report
OBEL_NATIVE_EXPORT int32_t reportInitAdapter(const char* channel);
// The event's parameters travel together as one JSON text, and the channels as one text too, not
// as an array.
OBEL_NATIVE_EXPORT void reportEventAdapter(const char* eventName, const char* paramsJson, const char* spChannels,
                                           int32_t isRealTime);
OBEL_NATIVE_EXPORT void reportSetPushTokenAdapter(const char* pushToken);
OBEL_NATIVE_EXPORT char* getInstanceIDAdapter(const char* channel);

// Privacy
OBEL_NATIVE_EXPORT void setCouldCollectSensitiveInfoAdapter(int32_t couldCollect);
OBEL_NATIVE_EXPORT void setSensitiveInfoAdapter(const char* jsonInfo);

// Location
OBEL_NATIVE_EXPORT void getLocationAdapter();
OBEL_NATIVE_EXPORT void clearLocationAdapter();
// Takes and returns nothing, so no answer comes back with the call itself.
OBEL_NATIVE_EXPORT void getNearbyAdapter();
OBEL_NATIVE_EXPORT void getIPInfoAdapter();

// Game
OBEL_NATIVE_EXPORT void setupAdapter(const char* channel, const char* extraJson);
OBEL_NATIVE_EXPORT void showAchievementAdapter(const char* channel, const char* extraJson);
OBEL_NATIVE_EXPORT void showLeaderBoardAdapter(const char* board, const char* channel, const char* extraJson);
// The score is a 32-bit integer, so it ends at 2147483647. The count of `unlockAchievementAdapter`
// is a double and may have a fraction.
OBEL_NATIVE_EXPORT void setScoreAdapter(const char* board, int32_t score, const char* channel, const char* extraJson);
OBEL_NATIVE_EXPORT void unlockAchievementAdapter(const char* achieve, double count, const char* channel,
                                                 const char* extraJson);

// Extend
OBEL_NATIVE_EXPORT char* extendInvokeAdapter(const char* channel, const char* extendMethodName, const char* paramsJson);

// Account
OBEL_NATIVE_EXPORT void requestVerifyCodeAdapter(const char* channel, const char* account, int32_t codeType,
                                                 int32_t accountType, const char* langType, const char* areaCode,
                                                 const char* extraJson);
// The new password stands before the old one. The verification code is a number, so a code written
// as 0042 is passed as 42.
OBEL_NATIVE_EXPORT void resetPasswordAdapter(const char* channel, int32_t verifyType, const char* account,
                                             const char* password, const char* oldPassword, int32_t accountType,
                                             int32_t verifyCode, const char* langType, const char* areaCode,
                                             const char* extraJson);
// Parameters ending in `Modify` describe the replacement, and their namesakes the present account.
// The two sets are interleaved: `areaCodeModify` comes before `langType` and `areaCode`.
OBEL_NATIVE_EXPORT void modifyAdapter(const char* channel, int32_t verifyType, const char* account, int32_t accountType,
                                      int32_t verifyCode, int32_t verifyCodeModify, const char* password,
                                      const char* accountModify, int32_t accountTypeModify, const char* areaCodeModify,
                                      const char* langType, const char* areaCode, const char* extraJson);
OBEL_NATIVE_EXPORT void getRegisterStatusAdapter(const char* channel, const char* account, int32_t accountType,
                                                 const char* langType, const char* areaCode, const char* extraJson);
OBEL_NATIVE_EXPORT void getReceiveEmailAdapter(const char* channel, const char* account, int32_t accountType,
                                               const char* langType, const char* areaCode, const char* extraJson);
// Here `verifyCode` precedes `codeType` and both follow the account type, while
// `requestVerifyCodeAdapter` has `codeType` before the account type.
OBEL_NATIVE_EXPORT void getVerifyCodeStatusAdapter(const char* channel, const char* account, int32_t accountType,
                                                   int32_t verifyCode, int32_t codeType, const char* langType,
                                                   const char* areaCode, const char* extraJson);
// The password directly follows the account, ahead of the account type.
OBEL_NATIVE_EXPORT void verifyPasswordAdapter(const char* channel, const char* account, const char* password,
                                              int32_t accountType, const char* langType, const char* areaCode,
                                              const char* extraJson);

// Crash
OBEL_NATIVE_EXPORT void logInfoAdapter(int32_t level, const char* tag, const char* log);
OBEL_NATIVE_EXPORT void setUserValueAdapter(const char* k, const char* v);
OBEL_NATIVE_EXPORT void setUserIdAdapter(const char* userId);
OBEL_NATIVE_EXPORT void closeCrashReportAdapter();
// The kind of exception is a number; name, message and stack are separate texts, and anything
// further goes into the JSON.
OBEL_NATIVE_EXPORT void reportExceptionAdapter(int32_t type, const char* exceptionName, const char* exceptionMsg,
                                               const char* exceptionStack, const char* extInfoJson);
// Despite its name this is an entry to call: it has no parameters, so it does not fit
// `setEngineCallback`.
OBEL_NATIVE_EXPORT void engineCrashCallback();
