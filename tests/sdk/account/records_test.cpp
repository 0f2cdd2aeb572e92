#include "account_test.h"
#include "sdk/account/modules/vesk_lbs.h"
#include "sdk/account/modules/vesk_login.h"
#include "sdk/account/modules/vesk_notice.h"
#include "sdk/account/modules/vesk_web_view.h"

namespace Nimbex::Vesk {
namespace {

std::shared_ptr<VeskLoginRet> LoginWith(const std::string& key, const std::string& value) {
  return VeskLoginRet::FromText("{\"" + key + "\":" + value + "}");
}

TEST(AccountRecords, ConvertBetweenTheScalarKinds) {
  for (const auto& [json, number] :
       {std::pair{"\" +12 \"", 12}, {"1.5", 2}, {"2.5", 2}, {"true", 1}, {"-2147483648.4", INT32_MIN}}) {
    EXPECT_EQ(LoginWith("first", json)->FirstLogin, number) << json;
  }
  for (const auto& [json, text] : {std::pair{"12", "12"}, {"0.25", "0.25"}, {"false", "False"}, {"\"\"", ""}}) {
    EXPECT_EQ(LoginWith("openid", json)->OpenId, text);
  }
  for (const auto& [json, flag] : {std::pair{"\" TRUE \"", true}, {"\"false\"", false}, {"0.1", true}, {"0", false}}) {
    EXPECT_EQ(LoginWith("need_name_auth", json)->RealNameAuth, flag) << json;
  }
  EXPECT_EQ(LoginWith("openid", "null")->OpenId, std::nullopt);
  EXPECT_EQ(LoginWith("token_expire_time", "9223372036854775807")->TokenExpire, INT64_MAX);
}

TEST(AccountRecords, RefuseWhatDoesNotConvert) {
  for (const auto& [key, json] : {std::pair{"first", "null"},
                                  {"first", "2147483648"},
                                  {"first", "\"1.5\""},
                                  {"first", "[]"},
                                  {"token_expire_time", "9223372036854775808"},
                                  {"openid", "{}"},
                                  {"need_name_auth", "\"1\""}}) {
    EXPECT_THROW(LoginWith(key, json), Error) << key << json;
  }
  for (const std::string& text : {std::string(), std::string("{"), std::string(100'000, '[')}) {
    EXPECT_THAT([&] { VeskBaseRet::FromText(text); }, ThrowsWith("json cannot be null"));
  }
  EXPECT_THAT([] { VeskBaseRet::FromText("[]"); }, ThrowsWith("we take Dictionary<string,object> only"));
  EXPECT_THROW(VeskNoticeInfo::FromText(R"({"notice_text_obj": null})"), ArgumentError);
  EXPECT_THROW(VeskNoticeRet::FromText(R"({"notice_list": [3]})"), ArgumentError);
}

TEST(AccountRecords, FillNestedRecordsAndKeepAListThatIsThere) {
  const auto ret = VeskNoticeRet::FromText(R"({"retCode": 4, "notice_list": [
    {"start_time": 9, "notice_text_obj": {"notice_title": "Hi"}, "notice_pic_list": [{"pic_url": "a"}, null]}, {}]})");
  ret->FillFromText(R"({"reqID": "r", "notice_list": []})");

  EXPECT_EQ(ret->RetCode, 4);
  EXPECT_EQ(ret->ReqID, "r");
  ASSERT_EQ(ret->NoticeInfoList.value().size(), 2);
  const VeskNoticeInfo& first = *ret->NoticeInfoList->at(0);
  EXPECT_EQ(first.BeginTime, 9);
  EXPECT_EQ(first.TextInfo->NoticeTitle, "Hi");
  EXPECT_EQ(first.PicUrlList.value().at(0)->NoticePicUrl, "a");
  EXPECT_EQ(first.PicUrlList->at(1), nullptr);
  EXPECT_FALSE(ret->NoticeInfoList->at(1)->TextInfo || ret->NoticeInfoList->at(1)->PicUrlList);
}

TEST(AccountRecords, WriteOwnKeysFirstAndListElementsAsStrings) {
  VeskFriendReqInfo request;
  request.ImagePath = "a.png";
  request.Title = "";
  EXPECT_EQ(request.ToString(), R"({"type":0,"title":"","imagePath":"a.png"})");

  EXPECT_EQ(VeskFriendRet::FromText(R"({"retCode": 2, "lists": [{"city": "X"}]})")->ToString(),
            R"({"lists":["{\"gender\":0,\"city\":\"X\"}"],"methodNameID":0,"retCode":2,"ret":0})");
  EXPECT_THAT(VeskNoticeInfo::FromText(R"({"notice_text_obj": {"notice_title": "Hi"}})")->ToJsonString(),
              HasSubstr(R"("TextInfo":{"NoticeTitle":"Hi"})"));
  EXPECT_THAT(VeskWebViewRet::FromText(R"({"embedProgress": 0.1})")->ToString(), HasSubstr(":0.1,"));
}

}  // namespace
}  // namespace Nimbex::Vesk
