#pragma once

#include "sdk/account/records/vesk_base_ret.h"
#include "sdk/account/vesk_channel.h"

namespace Nimbex::Vesk {

/// A signed-in user, or why there is none.
struct VeskLoginRet : JsonRecord<VeskLoginRet, VeskBaseRet> {
  OptionalText OpenId;
  OptionalText Token;
  int64_t TokenExpire = 0;
  int32_t FirstLogin = 0;
  OptionalText RegChannelDis;
  OptionalText UserName;
  int32_t Gender = 0;
  OptionalText Birthdate;
  OptionalText PictureUrl;
  OptionalText Pf;
  OptionalText PfKey;
  bool RealNameAuth = false;
  int32_t ChannelId = 0;
  OptionalText Channel;
  OptionalText ChannelInfo;
  OptionalText ConfirmCode;
  int64_t ConfirmCodeExpireTime = 0;
  OptionalText BindList;

  static void Describe(TypeBuilder<VeskLoginRet>& type);
};

/// Signing in and out, and linking further channels to an account. Operations answer through the events.
class VeskLogin {
 public:
  virtual ~VeskLogin() = default;

  /// Answers to logins, bindings, checks, user switches and user queries.
  static VeskEvent<VeskLoginRet>& LoginRetEvent();
  /// Answers without a user, such as to a logout, and wake-ups.
  static VeskEvent<VeskBaseRet>& LoginBaseRetEvent();
  static VeskEvent<VeskLoginRet>& ConnectRetEvent();

  /// Signs in through a `VeskChannel`.
  static void Login(TextArgument channel, TextArgument permissions, TextArgument subChannel, TextArgument extraJson);
  /// Signs in again as the user whom the SDK remembers.
  static void AutoLogin();
  static void Logout(TextArgument channel, TextArgument subChannel, bool channelOnly);
  static void Bind(TextArgument channel, TextArgument permissions, TextArgument subChannel, TextArgument extraJson);
  static void CanBind(TextArgument channel, TextArgument channelInfo, TextArgument extraJson);
  static void Connect(TextArgument channel, TextArgument permissions, TextArgument subChannel, TextArgument extraJson);
  static void Unconnect(TextArgument channel);
  static void CheckUniversalLink(TextArgument channel, TextArgument subChannel, TextArgument extraJson);
  static bool SwitchUser(bool useLaunchUser);
  static void QueryUserInfo();
  static void LoginWithConfirmCode(int32_t actionType, TextArgument confirmcode, TextArgument extraJson);
  static void ResetGuest();
  static void LoginUI(TextArgument extraJson);
  static void BindUI(TextArgument extraJson);
  static void Check(TextArgument channel, TextArgument permissions, TextArgument subChannel, TextArgument extraJson);
  static void CheckLogin(TextArgument channel, TextArgument permissions, TextArgument subChannel,
                         TextArgument extraJson);
  static void BindWithConfirmCode(TextArgument confirmCode, int32_t channelID, TextArgument extraJson);
  /// The current login and the current connection, at once; null when there is none or it cannot be read.
  static std::shared_ptr<VeskLoginRet> GetLoginRet();
  static std::shared_ptr<VeskLoginRet> GetConnectRet();
  /// The login with which a chat app last launched the game; null when there was none or it has been cleared.
  static std::shared_ptr<VeskLoginRet> GetWakeUpLoginRet();
  static void ClearWakeUpLoginRet();

  /// For the editor, which has no adapter: these deliver the results that `EditorSimData` stores.
  static void EditorSimLogin(VeskMethodNameID methodId, const std::string& channel, const std::string& subChannel);
  static void EditorSimConnect(VeskMethodNameID methodId, const std::string& channel, const std::string& subChannel);
  static void EditorSimLogout();

  /// The message centre hands results in here.
  static void OnLoginRet(std::string_view json);
  static void OnLoginBaseRet(std::string_view json);
  static void OnConnectRet(std::string_view json);

  /// Raise the event of the same name.
  virtual void onLoginRetEvent(const std::shared_ptr<VeskLoginRet>& ret) { LoginRetEvent()(ret); }
  virtual void onLoginBaseRetEvent(const std::shared_ptr<VeskBaseRet>& ret) { LoginBaseRetEvent()(ret); }
  virtual void onConnectRetEvent(const std::shared_ptr<VeskLoginRet>& ret) { ConnectRetEvent()(ret); }

  static void Describe(TypeBuilder<VeskLogin>& type);
};

}  // namespace Nimbex::Vesk
