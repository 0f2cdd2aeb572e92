#pragma once

#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/ref.h"

namespace Nimbex::Vesk {

/// The bridge's lines on the console. Credentials are taken out of every one of them. Safe on any thread.
class VeskLog {
 public:
  /// The least severity that is printed; `None` lets all through.
  enum class Level { None, Log, Warning, Error };

  static constexpr std::string_view header = "Vesk : ";

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  /// Prints at any level, in lines of at most 512 UTF-16 units that end between characters.
  static void FullLog(std::string_view message);

  static Level level();
  static void SetLevel(Level level);

  static void Describe(Engine::TypeBuilder<VeskLog>& type);
};
OBEL_ENUM(VeskLog::Level, None, Log, Warning, Error);

}  // namespace Nimbex::Vesk
