/*
 * Maps the result fields that records extending VeskBaseRet inherit and list after their own.
 */
#include "sdk/account/records/vesk_base_ret.h"

#include "sdk/account/records/json_mapping.h"

namespace Nimbex::Vesk {

void VeskBaseRet::Describe(TypeBuilder<VeskBaseRet>& type) {
  // ThirdCode and ThirdMsg come from the short keys ret and msg, not from retCode and retMsg.
  JsonMapping(type)
      .Map("MethodNameId", "methodNameID", &VeskBaseRet::MethodNameId)
      .Map("RetCode", "retCode", &VeskBaseRet::RetCode)
      .Map("RetMsg", "retMsg", &VeskBaseRet::RetMsg)
      .Map("ThirdCode", "ret", &VeskBaseRet::ThirdCode)
      .Map("ThirdMsg", "msg", &VeskBaseRet::ThirdMsg)
      .Map("ExtraJson", "extraJson", &VeskBaseRet::ExtraJson);
}

}  // namespace Nimbex::Vesk
