#pragma once

#include "sdk/account/bridge/texts.h"

namespace Nimbex::Vesk {

/// The crash channel "Wirrel", which `VeskCrash` finds and calls by name.
class VeskWirrelCrash {
 public:
  static void Init();
  /// `level` is a `VeskCrashLevel`; any other number changes nothing.
  static void SetAutoReportLogLevel(int32_t level);

  static void Describe(TypeBuilder<VeskWirrelCrash>& type);
};

}  // namespace Nimbex::Vesk
