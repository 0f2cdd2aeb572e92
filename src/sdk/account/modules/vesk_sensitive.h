#pragma once

#include "sdk/account/bridge/texts.h"

namespace Nimbex::Vesk {

/// The player's consent to collecting sensitive information, and that information, which is never logged.
class VeskSensitive {
 public:
  static void SetCouldCollectSensitiveInfo(bool couldCollect);
  static void SetSensitiveInfo(TextArgument jsonInfo);

  static void Describe(TypeBuilder<VeskSensitive>& type);
};

}  // namespace Nimbex::Vesk
