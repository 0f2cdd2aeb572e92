#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace Engine {

enum class ConsoleLevel { Info, Warning, Error, Exception };

struct ConsoleEntry {
  ConsoleLevel Level;
  std::string Message;
  /// Empty unless the entry stands for an exception.
  std::string StackTrace;
};

/// The engine's log. Entries go to standard error and to the listeners of `Stream`. Safe on any thread.
class Console {
 public:
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Exception(const std::exception& error);

  /// Raised for every entry, on the thread that wrote it. What a listener itself writes is not raised again.
  static Event<const ConsoleEntry&>& Stream();
  /// Raised on the failing thread for an exception that nothing caught, just before the process ends.
  static Event<const std::exception&>& UnhandledError();
  /// Raises `UnhandledError`, then logs the error.
  static void ReportUnhandled(const std::exception& error);

  /// Whether entries are written to standard error; they are by default.
  static void SetEcho(bool echo);
};

/// Runs `work` and logs what it throws instead of passing it on.
template <class Work>
void Guarded(Work&& work) noexcept {
  try {
    std::forward<Work>(work)();
  } catch (const std::exception& error) {
    Console::Exception(error);
  }
}

}  // namespace Engine
