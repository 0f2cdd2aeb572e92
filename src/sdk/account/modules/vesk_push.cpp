#include "sdk/account/modules/vesk_push.h"

#include "engine/core/global.h"
#include "sdk/account/bridge/operation.h"
#include "sdk/account/bridge/results.h"
#include "sdk/account/records/json_mapping.h"

namespace Nimbex::Vesk {

namespace {

struct Events {
  VeskEvent<VeskBaseRet> PushBaseRetEvent;
  VeskEvent<VeskPushRet> PushNotificationEvent;
};

}  // namespace

void VeskPushRet::Describe(TypeBuilder<VeskPushRet>& type) {
  JsonMapping(type)
      .Map("Type", "type", &VeskPushRet::Type)
      .Map("Notification", "notification", &VeskPushRet::Notification);
}

void VeskLocalNotification::Describe(TypeBuilder<VeskLocalNotification>& type) {
  JsonMapping(type)
      .Map("Type", "type", &VeskLocalNotification::Type)
      .Map("ActionType", "actionType", &VeskLocalNotification::ActionType)
      .Map("IconType", "iconType", &VeskLocalNotification::IconType)
      .Map("Lights", "lights", &VeskLocalNotification::Lights)
      .Map("Ring", "ring", &VeskLocalNotification::Ring)
      .Map("Vibrate", "vibrate", &VeskLocalNotification::Vibrate)
      .Map("StyleId", "styleID", &VeskLocalNotification::StyleId)
      .Map("BuilderId", "builderID", &VeskLocalNotification::BuilderId)
      .Map("Content", "content", &VeskLocalNotification::Content)
      .Map("CustomContent", "customContent", &VeskLocalNotification::CustomContent)
      .Map("Activity", "activity", &VeskLocalNotification::Activity)
      .Map("PackageDownloadUrl", "packageDownloadUrl", &VeskLocalNotification::PackageDownloadUrl)
      .Map("PackageName", "packageName", &VeskLocalNotification::PackageName)
      .Map("IconRes", "iconRes", &VeskLocalNotification::IconRes)
      .Map("Date", "date", &VeskLocalNotification::Date)
      .Map("Hour", "hour", &VeskLocalNotification::Hour)
      .Map("Intent", "intent", &VeskLocalNotification::Intent)
      .Map("Min", "min", &VeskLocalNotification::Min)
      .Map("Title", "title", &VeskLocalNotification::Title)
      .Map("Url", "url", &VeskLocalNotification::Url)
      .Map("RingRaw", "ringRaw", &VeskLocalNotification::RingRaw)
      .Map("SmallIcon", "smallIcon", &VeskLocalNotification::SmallIcon);
}

VeskEvent<VeskBaseRet>& VeskPush::PushBaseRetEvent() { return Global<Events>::Get().PushBaseRetEvent; }
VeskEvent<VeskPushRet>& VeskPush::PushNotificationEvent() { return Global<Events>::Get().PushNotificationEvent; }

void VeskPush::RegisterPush(TextArgument channel, TextArgument account) {
  Forward("RegisterPush", VESK_ENTRY(registerPushAdapter), "RegisterPush channel={0} account={1}", channel, account);
}

void VeskPush::UnregisterPush(TextArgument channel) {
  Forward("UnregisterPush", VESK_ENTRY(unregisterPushAdapter), "UnregisterPush channel={0}", channel);
}

void VeskPush::SetTag(TextArgument channel, TextArgument tag) {
  Forward("SetTag", VESK_ENTRY(setTagAdapter), "SetTag channel={0} tag={1}", channel, tag);
}

void VeskPush::DeleteTag(TextArgument channel, TextArgument tag) {
  Forward("DeleteTag", VESK_ENTRY(deleteTagAdapter), "DeleteTag channel={0} tag={1}", channel, tag);
}

void VeskPush::SetAccount(TextArgument channel, TextArgument account) {
  Forward("SetAccount", VESK_ENTRY(setAccountAdapter), "SetAccount channel={0} account={1}", channel, account);
}

void VeskPush::DeleteAccount(TextArgument channel, TextArgument account) {
  Forward("DeleteAccount", VESK_ENTRY(deleteAccountAdapter), "DeleteAccount channel={0} account={1}", channel, account);
}

void VeskPush::AddLocalNotification(TextArgument channel,
                                    const std::shared_ptr<VeskLocalNotification>& localNotification) {
  Forward("AddLocalNotification", VESK_ENTRY(addLocalNotificationAdapter),
          "AddLocalNotification channel={0} localNotificationJson={1}", channel, localNotification);
}

void VeskPush::ClearLocalNotifications(TextArgument channel) {
  Forward("ClearLocalNotifications", VESK_ENTRY(clearLocalNotificationsAdapter), "ClearLocalNotifications channel={0}",
          channel);
}

void VeskPush::OnPushBaseRet(std::string_view json) {
  Deliver(PushBaseRetEvent(), json, "OnPushBaseRet json= ", "No callback for PushBaseRetEvent !");
}

void VeskPush::OnPushRet(std::string_view json) {
  Deliver(PushNotificationEvent(), json, "OnPushRet json= ", "No callback for PushNotificationEvent !");
}

void VeskPush::Describe(TypeBuilder<VeskPush>& type) {
  type.StaticProperty("PushBaseRetEvent", &PushBaseRetEvent)
      .StaticProperty("PushNotificationEvent", &PushNotificationEvent)
      .Static("RegisterPush", &RegisterPush)
      .Static("UnregisterPush", &UnregisterPush)
      .Static("SetTag", &SetTag)
      .Static("DeleteTag", &DeleteTag)
      .Static("SetAccount", &SetAccount)
      .Static("DeleteAccount", &DeleteAccount)
      .Static("AddLocalNotification", &AddLocalNotification)
      .Static("ClearLocalNotifications", &ClearLocalNotifications);
}

}  // namespace Nimbex::Vesk
