/*
 * Writes the bridge's lines to the engine's console, with a header in front and the credentials
 * removed. The levelled methods share one filter, while `FullLog` passes it by and splits long
 * text instead. The level is atomic and lives in a global slot, so one thread may set it while
 * others print.
 */
#include "sdk/account/vesk_log.h"

#include "engine/core/console.h"
#include "engine/core/global.h"
#include "engine/core/reflection.h"
#include "engine/core/text.h"
#include "sdk/account/bridge/credentials.h"
#include "sdk/account/bridge/texts.h"

namespace Nimbex::Vesk {
namespace {

constexpr int UnitsPerLine = 512;

struct LogState {
  std::atomic<VeskLog::Level> Level = VeskLog::Level::Log;
};

void Print(VeskLog::Level severity, void (*write)(std::string_view), std::string_view message) {
  // The level is compared first, so a muted line costs no cleaning. At level `Error` a warning is
  // dropped, because 3 <= 2 is false.
  if (VeskLog::level() <= severity) write(std::string(VeskLog::header) + WithoutCredentials(message));
}

}  // namespace

void VeskLog::Log(std::string_view message) { Print(Level::Log, &Console::Info, message); }
void VeskLog::LogWarning(std::string_view message) { Print(Level::Warning, &Console::Warning, message); }
void VeskLog::LogError(std::string_view message) { Print(Level::Error, &Console::Error, message); }

void VeskLog::FullLog(std::string_view message) {
  // Cleaning comes before the split, so that a credential lying across a cut is still seen whole.
  const std::u32string characters = DecodeUtf8(WithoutCredentials(message));
  for (std::u32string_view rest = characters; !rest.empty();) {
    size_t count = 0;
    for (int units = 0; count < rest.size(); ++count) {
      // A character above 0xFFFF takes a surrogate pair. After 511 units such a character would
      // make 513, so it starts the next line.
      units += rest[count] > 0xFFFF ? 2 : 1;
      if (units > UnitsPerLine) break;
    }
    Console::Info(std::string(header) + EncodeUtf8(rest.substr(0, count)));
    rest.remove_prefix(count);
  }
}

VeskLog::Level VeskLog::level() { return Global<LogState>::Get().Level; }
void VeskLog::SetLevel(Level level) { Global<LogState>::Get().Level = level; }

void VeskLog::Describe(TypeBuilder<VeskLog>& type) {
  type.Static("Log", &Log)
      .Static("LogWarning", &LogWarning)
      .Static("LogError", &LogError)
      .Static("FullLog", &FullLog)
      .Static("SetLevel", &SetLevel);
}

}  // namespace Nimbex::Vesk
