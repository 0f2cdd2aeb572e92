#include "sdk/account/modules/vesk_account.h"

#include "engine/core/global.h"
#include "sdk/account/bridge/operation.h"
#include "sdk/account/bridge/results.h"
#include "sdk/account/records/json_mapping.h"

namespace Nimbex::Vesk {

namespace {

struct Events {
  VeskEvent<VeskAccountRet> AccountEvent;
};

}  // namespace

void VeskAccountRet::Describe(TypeBuilder<VeskAccountRet>& type) {
  JsonMapping(type)
      .Map("ChannelID", "channelID", &VeskAccountRet::ChannelID)
      .Map("Channel", "channel", &VeskAccountRet::Channel)
      .Map("SeqID", "seq", &VeskAccountRet::SeqID)
      .Map("Username", "user_name", &VeskAccountRet::Username)
      .Map("Uid", "uid", &VeskAccountRet::Uid)
      .Map("Token", "token", &VeskAccountRet::Token)
      .Map("Expiretime", "expiretime", &VeskAccountRet::Expiretime)
      .Map("IsRegister", "is_register", &VeskAccountRet::IsRegister)
      .Map("IsSetPassword", "isset_pwd", &VeskAccountRet::IsSetPassword)
      .Map("IsReceiveEmail", "is_receive_email", &VeskAccountRet::IsReceiveEmail)
      .Map("VerifyCodeExpireTime", "expire_time", &VeskAccountRet::VerifyCodeExpireTime);
}

VeskEvent<VeskAccountRet>& VeskAccount::AccountEvent() { return Global<Events>::Get().AccountEvent; }

void VeskAccount::RequestVerifyCode(TextArgument channel, TextArgument account, int32_t codeType, int32_t accountType,
                                    TextArgument langType, TextArgument areaCode, TextArgument extraJson) {
  Forward("RequestVerifyCode", VESK_ENTRY(requestVerifyCodeAdapter), "RequestVerifyCode channel= {0}", channel, account,
          codeType, accountType, langType, areaCode, extraJson);
}

void VeskAccount::ResetPassword(TextArgument channel, int32_t verifyType, TextArgument account, TextArgument password,
                                TextArgument oldPassword, int32_t accountType, int32_t verifyCode,
                                TextArgument langType, TextArgument areaCode, TextArgument extraJson) {
  Forward("ResetPassword", VESK_ENTRY(resetPasswordAdapter), "ResetPassword channel= {0}", channel, verifyType, account,
          password, oldPassword, accountType, verifyCode, langType, areaCode, extraJson);
}

void VeskAccount::Modify(TextArgument channel, int32_t verifyType, TextArgument account, int32_t accountType,
                         int32_t verifyCode, int32_t verifyCodeModify, TextArgument password,
                         TextArgument accountModify, int32_t accountTypeModify, TextArgument areaCodeModify,
                         TextArgument langType, TextArgument areaCode, TextArgument extraJson) {
  Forward("Modify", VESK_ENTRY(modifyAdapter), "Modify channel= {0}", channel, verifyType, account, accountType,
          verifyCode, verifyCodeModify, password, accountModify, accountTypeModify, areaCodeModify, langType, areaCode,
          extraJson);
}

void VeskAccount::GetRegisterStatus(TextArgument channel, TextArgument account, int32_t accountType,
                                    TextArgument langType, TextArgument areaCode, TextArgument extraJson) {
  Forward("GetRegisterStatus", VESK_ENTRY(getRegisterStatusAdapter), "GetRegisterStatus channel= {0}", channel, account,
          accountType, langType, areaCode, extraJson);
}

void VeskAccount::GetReceiveEmail(TextArgument channel, TextArgument account, int32_t accountType,
                                  TextArgument langType, TextArgument areaCode, TextArgument extraJson) {
  Forward("GetReceiveEmail", VESK_ENTRY(getReceiveEmailAdapter), "GetReceiveEmail channel= {0}", channel, account,
          accountType, langType, areaCode, extraJson);
}

void VeskAccount::GetVerifyCodeStatus(TextArgument channel, TextArgument account, int32_t accountType,
                                      int32_t verifyCode, int32_t codeType, TextArgument langType,
                                      TextArgument areaCode, TextArgument extraJson) {
  Forward("GetVerifyCodeStatusAdapter", VESK_ENTRY(getVerifyCodeStatusAdapter),
          "GetVerifyCodeStatusAdapter channel= {0}", channel, account, accountType, verifyCode, codeType, langType,
          areaCode, extraJson);
}

void VeskAccount::VerifyPassword(TextArgument channel, TextArgument account, TextArgument password, int32_t accountType,
                                 TextArgument langType, TextArgument areaCode, TextArgument extraJson) {
  Forward("VerifyPassword", VESK_ENTRY(verifyPasswordAdapter), "VerifyPassword channel= {0}", channel, account,
          password, accountType, langType, areaCode, extraJson);
}

void VeskAccount::OnAccountRet(std::string_view json) {
  Deliver(AccountEvent(), json, "OnAccountRet json= ", "No callback for AccountEvent!");
}

void VeskAccount::Describe(TypeBuilder<VeskAccount>& type) {
  type.StaticProperty("AccountEvent", &AccountEvent)
      .Static("RequestVerifyCode", &RequestVerifyCode)
      .Static("ResetPassword", &ResetPassword)
      .Static("Modify", &Modify)
      .Static("GetRegisterStatus", &GetRegisterStatus)
      .Static("GetReceiveEmail", &GetReceiveEmail)
      .Static("GetVerifyCodeStatus", &GetVerifyCodeStatus)
      .Static("VerifyPassword", &VerifyPassword)
      .Method("onAccountEvent", &VeskAccount::onAccountEvent);
}

}  // namespace Nimbex::Vesk
