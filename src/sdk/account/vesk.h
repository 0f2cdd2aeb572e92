#pragma once

#include "engine/core/ref.h"

namespace Nimbex::Vesk {

/// Starts the bridge to the publisher's account and social SDK. Its modules' operations never throw unless they say
/// so: a failure is logged and gives false or nothing. Their results arrive only after `Init`.
class Vesk {
 public:
  static constexpr const char* LibName = "VeskEngineAdapter";

  /// Sets the log level, opens the message centre and starts crash reporting. Only the first call acts; it throws
  /// when the adapter is missing.
  static void Init();

  /// Whether `Init` leaves the information lines on; true at first.
  static bool isDebug();
  static void SetDebug(bool isDebug);

  static void Describe(Engine::TypeBuilder<Vesk>& type);
};

}  // namespace Nimbex::Vesk
