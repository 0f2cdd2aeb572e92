#pragma once

#include "sdk/account/records/vesk_base_ret.h"
#include "sdk/account/vesk_channel.h"

namespace Nimbex::Vesk {

/// The kinds of request. Unscoped, because a request holds its kind as a plain number.
enum FriendReqType : int32_t {
  Friend_REQ_TEXT = 10000,
  Friend_REQ_LINK = 10001,
  Friend_REQ_IMG = 10002,
  Friend_REQ_INVITE = 10003,
  Friend_REQ_MUSIC = 10004,
  Friend_REQ_VIDEO = 10005,
  Friend_REQ_MINI_APP = 10006,
  FRIEND_REQ_PULL_UP_MINI_APP = 10007,
  Friend_REQ_ARK = 10008,
  Friend_REQ_OPEN_BUSINESS_VIEW = 10009,
  Friend_REQ_TZO_GAMELINE = 10010,
  Friend_REQ_TZO_CHANNEL_SHARE_VIDEO = 10011,
  Friend_REQ_TZO_STATE_TEXT = 10012,
  Friend_REQ_TZO_STATE_PHOTO = 10013,
  Friend_REQ_TZO_STATE_MUSIC_VIDEO = 10014,
  Friend_REQ_TEXT_SILENT = 20000,
  Friend_REQ_LINK_SILENT = 20001,
  Friend_REQ_IMG_SILENT = 20002,
  Friend_REQ_INVITE_SILENT = 20003,
  Friend_REQ_MUSIC_SILENT = 20004,
  Friend_REQ_VIDEO_SILENT = 20005,
  Friend_REQ_MINI_APP_SILENT = 20006,
};
OBEL_ENUM(FriendReqType, Friend_REQ_TEXT, Friend_REQ_LINK, Friend_REQ_IMG, Friend_REQ_INVITE, Friend_REQ_MUSIC,
          Friend_REQ_VIDEO, Friend_REQ_MINI_APP, FRIEND_REQ_PULL_UP_MINI_APP, Friend_REQ_ARK,
          Friend_REQ_OPEN_BUSINESS_VIEW, Friend_REQ_TZO_GAMELINE, Friend_REQ_TZO_CHANNEL_SHARE_VIDEO,
          Friend_REQ_TZO_STATE_TEXT, Friend_REQ_TZO_STATE_PHOTO, Friend_REQ_TZO_STATE_MUSIC_VIDEO,
          Friend_REQ_TEXT_SILENT, Friend_REQ_LINK_SILENT, Friend_REQ_IMG_SILENT, Friend_REQ_INVITE_SILENT,
          Friend_REQ_MUSIC_SILENT, Friend_REQ_VIDEO_SILENT, Friend_REQ_MINI_APP_SILENT);

/// What to share or send. Paths name local files.
struct VeskFriendReqInfo : JsonRecord<VeskFriendReqInfo> {
  /// A `FriendReqType`.
  int32_t Type = 0;
  OptionalText User;
  OptionalText Title;
  OptionalText Desc;
  OptionalText ImagePath;
  OptionalText ThumbPath;
  OptionalText MediaPath;
  OptionalText Link;
  OptionalText ExtraJson;

  static void Describe(TypeBuilder<VeskFriendReqInfo>& type);
};

/// One person of a friend list.
struct VeskPersonInfo : JsonRecord<VeskPersonInfo> {
  OptionalText Openid;
  OptionalText UserName;
  int32_t Gender = 0;
  OptionalText PictureUrl;
  OptionalText Country;
  OptionalText Province;
  OptionalText City;
  OptionalText Language;

  static void Describe(TypeBuilder<VeskPersonInfo>& type);
};

/// The answer to a friend query.
struct VeskFriendRet : JsonRecord<VeskFriendRet, VeskBaseRet> {
  RecordList<VeskPersonInfo> FriendInfoList;

  static void Describe(TypeBuilder<VeskFriendRet>& type);
};

/// Sharing to the chat apps, and their friend lists. Operations answer through the events.
class VeskFriend {
 public:
  /// Answers to shares, messages and friend requests.
  static VeskEvent<VeskBaseRet>& FriendRetEvent();
  static VeskEvent<VeskFriendRet>& QuereyFriendEvent();

  /// Sends to one friend of a chat app.
  static void SendMessage(const std::shared_ptr<VeskFriendReqInfo>& info, TextArgument channel);
  /// Posts to a chat app's feed.
  static void Share(const std::shared_ptr<VeskFriendReqInfo>& info, TextArgument channel);
  static void AddFriend(const std::shared_ptr<VeskFriendReqInfo>& info, TextArgument channel);
  static void QueryFriends(int32_t page, int32_t count, bool isInGame, TextArgument channel, TextArgument subChannel,
                           TextArgument extraJson);

  /// The message centre hands results in here.
  static void OnFriendMessage(std::string_view json);
  static void OnFriendQueryFriend(std::string_view json);

  static void Describe(TypeBuilder<VeskFriend>& type);
};

}  // namespace Nimbex::Vesk
