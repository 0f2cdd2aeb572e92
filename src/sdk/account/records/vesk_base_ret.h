#pragma once

#include "engine/core/event.h"
#include "sdk/account/records/json_serializable.h"
#include "sdk/account/vesk_error.h"
#include "sdk/account/vesk_method_name_id.h"

namespace Nimbex::Vesk {

/// What every result of the SDK holds.
struct VeskBaseRet : JsonRecord<VeskBaseRet> {
  /// The `VeskMethodNameID` of the call that is answered.
  int32_t MethodNameId = 0;
  /// A `VeskError`.
  int32_t RetCode = 0;
  OptionalText RetMsg;
  /// The channel's own result code and message.
  int32_t ThirdCode = 0;
  OptionalText ThirdMsg;
  OptionalText ExtraJson;

  static void Describe(TypeBuilder<VeskBaseRet>& type);
};

/// A subscriber of a module's event. All subscribers get the same record and may keep it.
template <class T>
using OnVeskRetEventHandler = Callback<void(std::shared_ptr<T>), struct VeskRetHandlerTag>;
/// A subscriber whose text goes back to the SDK.
template <class T>
using OnVeskStringRetEventHandler = Callback<std::string(std::shared_ptr<T>), struct VeskRetHandlerTag>;

template <class T>
using VeskEvent = Multicast<OnVeskRetEventHandler<T>>;

}  // namespace Nimbex::Vesk
