#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/enum.h"

namespace Nimbex::Vesk {

enum class LogSeverity { Log, LogDebug, LogInfo, LogWarning, LogAssert, LogError, LogException };
OBEL_ENUM(LogSeverity, Log, LogDebug, LogInfo, LogWarning, LogAssert, LogError, LogException);

/// What the crash service is told of one failure. Credentials are taken out of the messages it is made from.
struct CrashReport {
  std::string Name;
  std::string Reason;
  std::string StackTrace;

  /// Takes the name, the reason and further frames from the line where it has the form of an exception's text.
  static CrashReport FromLogLine(LogSeverity severity, std::string_view line, std::string_view stackTrace);
  static CrashReport FromException(const std::exception& error, std::string_view extraMessage);

  /// The stack trace as the service wants it: without noise, and with colons only before line numbers. Without one,
  /// the current stack serves.
  std::string CleanStackTrace() const;
};

}  // namespace Nimbex::Vesk
