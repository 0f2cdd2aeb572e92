#include "sdk/account/modules/vesk_friend.h"

#include "engine/core/global.h"
#include "sdk/account/bridge/operation.h"
#include "sdk/account/bridge/results.h"
#include "sdk/account/records/json_mapping.h"

namespace Nimbex::Vesk {

namespace {

struct Events {
  VeskEvent<VeskBaseRet> FriendRetEvent;
  VeskEvent<VeskFriendRet> QuereyFriendEvent;
};

}  // namespace

void VeskFriendReqInfo::Describe(TypeBuilder<VeskFriendReqInfo>& type) {
  JsonMapping(type)
      .Map("Type", "type", &VeskFriendReqInfo::Type)
      .Map("User", "user", &VeskFriendReqInfo::User)
      .Map("Title", "title", &VeskFriendReqInfo::Title)
      .Map("Desc", "desc", &VeskFriendReqInfo::Desc)
      .Map("ImagePath", "imagePath", &VeskFriendReqInfo::ImagePath)
      .Map("ThumbPath", "thumbPath", &VeskFriendReqInfo::ThumbPath)
      .Map("MediaPath", "mediaPath", &VeskFriendReqInfo::MediaPath)
      .Map("Link", "link", &VeskFriendReqInfo::Link)
      .Map("ExtraJson", "extraJson", &VeskFriendReqInfo::ExtraJson);
}

void VeskPersonInfo::Describe(TypeBuilder<VeskPersonInfo>& type) {
  JsonMapping(type)
      .Map("Openid", "openid", &VeskPersonInfo::Openid)
      .Map("UserName", "user_name", &VeskPersonInfo::UserName)
      .Map("Gender", "gender", &VeskPersonInfo::Gender)
      .Map("PictureUrl", "picture_url", &VeskPersonInfo::PictureUrl)
      .Map("Country", "country", &VeskPersonInfo::Country)
      .Map("Province", "province", &VeskPersonInfo::Province)
      .Map("City", "city", &VeskPersonInfo::City)
      .Map("Language", "language", &VeskPersonInfo::Language);
}

void VeskFriendRet::Describe(TypeBuilder<VeskFriendRet>& type) {
  JsonMapping(type).Map("FriendInfoList", "lists", &VeskFriendRet::FriendInfoList);
}

VeskEvent<VeskBaseRet>& VeskFriend::FriendRetEvent() { return Global<Events>::Get().FriendRetEvent; }
VeskEvent<VeskFriendRet>& VeskFriend::QuereyFriendEvent() { return Global<Events>::Get().QuereyFriendEvent; }

void VeskFriend::SendMessage(const std::shared_ptr<VeskFriendReqInfo>& info, TextArgument channel) {
  Forward("SendMessage", VESK_ENTRY(sendMessageAdapter), "SendMessage infoJson={0} channel={1}", info, channel);
}

void VeskFriend::Share(const std::shared_ptr<VeskFriendReqInfo>& info, TextArgument channel) {
  Forward("Share", VESK_ENTRY(shareAdapter), "Share infoJson={0} channel={1}", info, channel);
}

void VeskFriend::AddFriend(const std::shared_ptr<VeskFriendReqInfo>& info, TextArgument channel) {
  Forward("AddFriend", VESK_ENTRY(addFriendAdapter), "AddFriend infoJson={0} channel={1}", info, channel);
}

void VeskFriend::QueryFriends(int32_t page, int32_t count, bool isInGame, TextArgument channel, TextArgument subChannel,
                              TextArgument extraJson) {
  Forward("QueryFriends", VESK_ENTRY(queryFriendsAdapter),
          "QueryFriends page={0} count={1} isInGame={2} channel={3} subChannel={4} extraJson={5}", page, count,
          isInGame, channel, subChannel, extraJson);
}

void VeskFriend::OnFriendMessage(std::string_view json) {
  Deliver(FriendRetEvent(), json, "OnFriendMessage json= ", "No callback for FriendRetEvent !");
}

void VeskFriend::OnFriendQueryFriend(std::string_view json) {
  Deliver(QuereyFriendEvent(), json, "OnFriendQueryFriend json= ", "No callback for QuereyFriendEvent !");
}

void VeskFriend::Describe(TypeBuilder<VeskFriend>& type) {
  type.StaticProperty("FriendRetEvent", &FriendRetEvent)
      .StaticProperty("QuereyFriendEvent", &QuereyFriendEvent)
      .Static("SendMessage", &SendMessage)
      .Static("Share", &Share)
      .Static("AddFriend", &AddFriend)
      .Static("QueryFriends", &QueryFriends);
}

}  // namespace Nimbex::Vesk
