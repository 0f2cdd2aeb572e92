#pragma once

#include "sdk/account/records/vesk_base_ret.h"

namespace Nimbex::Vesk {

/// A notice's text.
struct VeskNoticeTextInfo : JsonRecord<VeskNoticeTextInfo> {
  OptionalText NoticeTitle;
  OptionalText NoticeContent;
  OptionalText NoticeRedirectUrl;

  static void Describe(TypeBuilder<VeskNoticeTextInfo>& type);
};

/// One of a notice's pictures.
struct VeskNoticePictureInfo : JsonRecord<VeskNoticePictureInfo> {
  OptionalText NoticePicUrl;
  OptionalText NoticePicHashcode;
  OptionalText NoticePicTitle;
  OptionalText NoticePicSize;
  int32_t ScreenDir = 0;

  static void Describe(TypeBuilder<VeskNoticePictureInfo>& type);
};

/// One announcement.
struct VeskNoticeInfo : JsonRecord<VeskNoticeInfo> {
  int32_t NoticeId = 0;
  int32_t NoticeType = 0;
  OptionalText NoticeGroup;
  int32_t BeginTime = 0;
  int32_t EndTime = 0;
  int32_t UpdateTime = 0;
  int32_t Order = 0;
  int32_t ContentType = 0;
  OptionalText Language;
  std::shared_ptr<VeskNoticeTextInfo> TextInfo;
  RecordList<VeskNoticePictureInfo> PicUrlList;
  OptionalText WebUrl;
  OptionalText ExtraJson;

  static void Describe(TypeBuilder<VeskNoticeInfo>& type);
};

/// The notices of one load.
struct VeskNoticeRet : JsonRecord<VeskNoticeRet, VeskBaseRet> {
  RecordList<VeskNoticeInfo> NoticeInfoList;
  OptionalText ReqID;

  static void Describe(TypeBuilder<VeskNoticeRet>& type);
};

/// The publisher's announcements.
class VeskNotice {
 public:
  static VeskEvent<VeskNoticeRet>& NoticeRetEvent();

  /// The notices arrive through `NoticeRetEvent`. The returned text is absent on failure.
  static OptionalText LoadNoticeData(TextArgument noticeGroup, TextArgument language, int32_t region,
                                     TextArgument partition, TextArgument extraJson);

  /// The message centre hands results in here.
  static void OnNoticeRet(std::string_view json);

  static void Describe(TypeBuilder<VeskNotice>& type);
};

}  // namespace Nimbex::Vesk
