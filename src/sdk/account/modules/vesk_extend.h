#pragma once

#include "sdk/account/records/vesk_base_ret.h"

namespace Nimbex::Vesk {

/// The late answer of an extension method.
struct VeskExtendRet : JsonRecord<VeskExtendRet, VeskBaseRet> {
  OptionalText Channel;
  OptionalText ExtendMethodName;

  static void Describe(TypeBuilder<VeskExtendRet>& type);
};

/// Calls a channel's extension methods by name.
class VeskExtend {
 public:
  static VeskEvent<VeskExtendRet>& ExtendRetEvent();

  /// The extension's immediate answer; empty on failure.
  static OptionalText Invoke(TextArgument channel, TextArgument extendMethodName, TextArgument paramsJson);

  /// The message centre hands results in here.
  static void OnExtendRet(std::string_view json);

  static void Describe(TypeBuilder<VeskExtend>& type);
};

}  // namespace Nimbex::Vesk
