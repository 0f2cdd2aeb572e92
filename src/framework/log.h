#pragma once

#include <string_view>

#include "engine/core/console.h"
#include "engine/core/text.h"
#include "framework/model.h"

namespace ObelModel {

/// The game's way to the engine console. It adds nothing to a message and has no level switch. A message that comes
/// with arguments is a composite format; one without is written as it is.
class Log {
 public:
  static void Trace(std::string_view message, const auto&... arguments) { Info(message, arguments...); }
  static void Debug(std::string_view message, const auto&... arguments) { Info(message, arguments...); }
  static void Info(std::string_view message, const auto&... arguments) { Write(&Console::Info, message, arguments...); }
  static void Warning(std::string_view message, const auto&... arguments) {
    Write(&Console::Warning, message, arguments...);
  }
  static void Error(std::string_view message, const auto&... arguments) {
    Write(&Console::Error, message, arguments...);
  }
  static void Error(const std::exception& error) { Console::Exception(error); }
  /// Writes nothing.
  static void Fatal(std::string_view /*message*/, const auto&... /*arguments*/) {}

  static void Describe(TypeBuilder<Log>& type);

 private:
  static void Write(void (*write)(std::string_view), std::string_view message, const auto&... arguments) {
    if constexpr (sizeof...(arguments) == 0) {
      write(message);
    } else {
      write(Format(message, arguments...));
    }
  }
};

}  // namespace ObelModel
