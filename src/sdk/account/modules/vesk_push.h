#pragma once

#include "sdk/account/records/vesk_base_ret.h"

namespace Nimbex::Vesk {

/// A notification that was scheduled, cleared, received, shown or clicked.
struct VeskPushRet : JsonRecord<VeskPushRet, VeskBaseRet> {
  int32_t Type = 0;
  OptionalText Notification;

  static void Describe(TypeBuilder<VeskPushRet>& type);
};

/// A notification to schedule on the device. The SDK parses the date and the time.
struct VeskLocalNotification : JsonRecord<VeskLocalNotification> {
  int32_t Type = 0;
  int32_t ActionType = 0;
  int32_t IconType = 0;
  int32_t Lights = 0;
  int32_t Ring = 0;
  int32_t Vibrate = 0;
  int32_t StyleId = 0;
  int64_t BuilderId = 0;
  OptionalText Content;
  OptionalText CustomContent;
  OptionalText Activity;
  OptionalText PackageDownloadUrl;
  OptionalText PackageName;
  OptionalText IconRes;
  OptionalText Date;
  OptionalText Hour;
  OptionalText Intent;
  OptionalText Min;
  OptionalText Title;
  OptionalText Url;
  OptionalText RingRaw;
  OptionalText SmallIcon;

  static void Describe(TypeBuilder<VeskLocalNotification>& type);
};

/// Remote and local notifications.
class VeskPush {
 public:
  /// Answers about the registration, tags and accounts.
  static VeskEvent<VeskBaseRet>& PushBaseRetEvent();
  static VeskEvent<VeskPushRet>& PushNotificationEvent();

  static void RegisterPush(TextArgument channel, TextArgument account);
  static void UnregisterPush(TextArgument channel);
  static void SetTag(TextArgument channel, TextArgument tag);
  static void DeleteTag(TextArgument channel, TextArgument tag);
  static void SetAccount(TextArgument channel, TextArgument account);
  static void DeleteAccount(TextArgument channel, TextArgument account);
  static void AddLocalNotification(TextArgument channel,
                                   const std::shared_ptr<VeskLocalNotification>& localNotification);
  static void ClearLocalNotifications(TextArgument channel);

  /// The message centre hands results in here.
  static void OnPushBaseRet(std::string_view json);
  static void OnPushRet(std::string_view json);

  static void Describe(TypeBuilder<VeskPush>& type);
};

}  // namespace Nimbex::Vesk
