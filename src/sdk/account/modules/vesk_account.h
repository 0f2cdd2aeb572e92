#pragma once

#include "sdk/account/records/vesk_base_ret.h"

namespace Nimbex::Vesk {

/// An answer of the account service.
struct VeskAccountRet : JsonRecord<VeskAccountRet, VeskBaseRet> {
  int32_t ChannelID = 0;
  OptionalText Channel;
  OptionalText SeqID;
  OptionalText Username;
  OptionalText Uid;
  OptionalText Token;
  OptionalText Expiretime;
  int32_t IsRegister = 0;
  int32_t IsSetPassword = 0;
  int32_t IsReceiveEmail = 0;
  int32_t VerifyCodeExpireTime = 0;

  static void Describe(TypeBuilder<VeskAccountRet>& type);
};

/// The SDK's own accounts: codes, passwords and status queries. Only the channel of a call is logged.
class VeskAccount {
 public:
  virtual ~VeskAccount() = default;

  static VeskEvent<VeskAccountRet>& AccountEvent();

  static void RequestVerifyCode(TextArgument channel, TextArgument account, int32_t codeType, int32_t accountType,
                                TextArgument langType, TextArgument areaCode, TextArgument extraJson);
  static void ResetPassword(TextArgument channel, int32_t verifyType, TextArgument account, TextArgument password,
                            TextArgument oldPassword, int32_t accountType, int32_t verifyCode, TextArgument langType,
                            TextArgument areaCode, TextArgument extraJson);
  static void Modify(TextArgument channel, int32_t verifyType, TextArgument account, int32_t accountType,
                     int32_t verifyCode, int32_t verifyCodeModify, TextArgument password, TextArgument accountModify,
                     int32_t accountTypeModify, TextArgument areaCodeModify, TextArgument langType,
                     TextArgument areaCode, TextArgument extraJson);
  static void GetRegisterStatus(TextArgument channel, TextArgument account, int32_t accountType, TextArgument langType,
                                TextArgument areaCode, TextArgument extraJson);
  static void GetReceiveEmail(TextArgument channel, TextArgument account, int32_t accountType, TextArgument langType,
                              TextArgument areaCode, TextArgument extraJson);
  static void GetVerifyCodeStatus(TextArgument channel, TextArgument account, int32_t accountType, int32_t verifyCode,
                                  int32_t codeType, TextArgument langType, TextArgument areaCode,
                                  TextArgument extraJson);
  static void VerifyPassword(TextArgument channel, TextArgument account, TextArgument password, int32_t accountType,
                             TextArgument langType, TextArgument areaCode, TextArgument extraJson);

  /// The message centre hands results in here.
  static void OnAccountRet(std::string_view json);

  /// Raises the event of the same name.
  virtual void onAccountEvent(const std::shared_ptr<VeskAccountRet>& ret) { AccountEvent()(ret); }

  static void Describe(TypeBuilder<VeskAccount>& type);
};

}  // namespace Nimbex::Vesk
