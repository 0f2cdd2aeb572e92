#pragma once

#include <exception>
#include <string_view>

namespace Nimbex {

enum class ZentorLogLevel { Info, Event, Error, None };

/// The bridge's own log, on the engine's console. Messages below the level are dropped; the others get the local time.
class ZentorDebug {
 public:
  /// `Info` at first.
  static ZentorLogLevel Level();
  static void SetLevel(ZentorLogLevel level);

  static void Log(std::string_view message);
  static void LogEvent(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(const std::exception& exception);
};

}  // namespace Nimbex
