#pragma once

#include <exception>
#include <string_view>

#include "engine/core/enum.h"

namespace Quorl {

enum class QuorlLogPriority : int32_t { Debug, Info, Warning, Error, None };
OBEL_ENUM(QuorlLogPriority, Debug, Info, Warning, Error, None);

/// The data reports' log, on the engine's console. Messages below the level are dropped. Safe on any thread.
class QuorlLog {
 public:
  /// `Debug` at first.
  static QuorlLogPriority Level();
  static void SetLevel(QuorlLogPriority level);

  static void LogDebug(std::string_view message);
  static void LogInfo(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(const std::exception& exception);
};

}  // namespace Quorl
