/*
 * Declares static analytics calls that hold no state of their own and are exposed to script code
 * through Describe.
 */
#pragma once

#include "sdk/account/bridge/texts.h"

namespace Nimbex::Vesk {

/// Analytics reports.
class VeskReport {
 public:
  // False also when the call itself fails.
  static bool Init(TextArgument channel);
  static void ReportEvent(TextArgument eventName, const TextMap& paramsDic, TextArgument spChannels, bool isRealTime);
  static void SetPushToken(TextArgument pushToken);
  /// Empty on failure.
  static OptionalText GetInstanceID(TextArgument channel);

  static void Describe(TypeBuilder<VeskReport>& type);
};

}  // namespace Nimbex::Vesk
