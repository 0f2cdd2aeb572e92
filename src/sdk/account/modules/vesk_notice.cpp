#include "sdk/account/modules/vesk_notice.h"

#include "engine/core/global.h"
#include "sdk/account/bridge/operation.h"
#include "sdk/account/bridge/results.h"
#include "sdk/account/records/json_mapping.h"

namespace Nimbex::Vesk {

namespace {

struct Events {
  VeskEvent<VeskNoticeRet> NoticeRetEvent;
};

}  // namespace

void VeskNoticeTextInfo::Describe(TypeBuilder<VeskNoticeTextInfo>& type) {
  JsonMapping(type)
      .Map("NoticeTitle", "notice_title", &VeskNoticeTextInfo::NoticeTitle)
      .Map("NoticeContent", "notice_content", &VeskNoticeTextInfo::NoticeContent)
      .Map("NoticeRedirectUrl", "notice_redirect_url", &VeskNoticeTextInfo::NoticeRedirectUrl);
}

void VeskNoticePictureInfo::Describe(TypeBuilder<VeskNoticePictureInfo>& type) {
  JsonMapping(type)
      .Map("NoticePicUrl", "pic_url", &VeskNoticePictureInfo::NoticePicUrl)
      .Map("NoticePicHashcode", "pic_hash", &VeskNoticePictureInfo::NoticePicHashcode)
      .Map("NoticePicTitle", "pic_title", &VeskNoticePictureInfo::NoticePicTitle)
      .Map("NoticePicSize", "pic_size", &VeskNoticePictureInfo::NoticePicSize)
      .Map("ScreenDir", "pic_dir", &VeskNoticePictureInfo::ScreenDir);
}

void VeskNoticeInfo::Describe(TypeBuilder<VeskNoticeInfo>& type) {
  JsonMapping(type)
      .Map("NoticeId", "notice_id", &VeskNoticeInfo::NoticeId)
      .Map("NoticeType", "notice_type", &VeskNoticeInfo::NoticeType)
      .Map("NoticeGroup", "notice_group", &VeskNoticeInfo::NoticeGroup)
      .Map("BeginTime", "start_time", &VeskNoticeInfo::BeginTime)
      .Map("EndTime", "end_time", &VeskNoticeInfo::EndTime)
      .Map("UpdateTime", "update_time", &VeskNoticeInfo::UpdateTime)
      .Map("Order", "order", &VeskNoticeInfo::Order)
      .Map("ContentType", "content_type", &VeskNoticeInfo::ContentType)
      .Map("Language", "language", &VeskNoticeInfo::Language)
      .Map("TextInfo", "notice_text_obj", &VeskNoticeInfo::TextInfo)
      .Map("PicUrlList", "notice_pic_list", &VeskNoticeInfo::PicUrlList)
      .Map("WebUrl", "notice_web_url", &VeskNoticeInfo::WebUrl)
      .Map("ExtraJson", "extra_data", &VeskNoticeInfo::ExtraJson);
}

void VeskNoticeRet::Describe(TypeBuilder<VeskNoticeRet>& type) {
  JsonMapping(type)
      .Map("NoticeInfoList", "notice_list", &VeskNoticeRet::NoticeInfoList)
      .Map("ReqID", "reqID", &VeskNoticeRet::ReqID);
}

VeskEvent<VeskNoticeRet>& VeskNotice::NoticeRetEvent() { return Global<Events>::Get().NoticeRetEvent; }

OptionalText VeskNotice::LoadNoticeData(TextArgument noticeGroup, TextArgument language, int32_t region,
                                        TextArgument partition, TextArgument extraJson) {
  return Forward("LoadNoticeData", VESK_ENTRY(loadNoticeDataAdapter),
                 "LoadNoticeData noticeGroup={0} language={1} region={2} partition={3} extraJson={4}", noticeGroup,
                 language, region, partition, extraJson)
      .value_or(std::nullopt);
}

void VeskNotice::OnNoticeRet(std::string_view json) {
  Deliver(NoticeRetEvent(), json, "OnNoticeRet  json= ", "No callback for NoticeRetEvent !");
}

void VeskNotice::Describe(TypeBuilder<VeskNotice>& type) {
  type.StaticProperty("NoticeRetEvent", &NoticeRetEvent).Static("LoadNoticeData", &LoadNoticeData);
}

}  // namespace Nimbex::Vesk
