/*
 * Sends each log entry to standard error and then to the listeners of the stream, on the writing
 * thread. Both public error paths end in the same `Write`, which also works when there is no
 * console state: it then prints and raises nothing.
 */
#include "engine/core/console.h"

#include "engine/core/global.h"
#include "engine/core/standard_error.h"
#include "engine/core/text.h"

namespace Engine {
namespace {

struct ConsoleState {
  Event<const ConsoleEntry&> Stream;
  Event<const std::exception&> UnhandledError;
  std::atomic<bool> Echo = true;
};

void Print(const ConsoleEntry& entry) {
  // Indexed by `ConsoleLevel`, so the order must match the enumeration; errors and exceptions
  // share a prefix.
  constexpr const char* Prefixes[] = {"[info] ", "[warning] ", "[error] ", "[error] "};
  std::string line = Prefixes[static_cast<int>(entry.Level)] + entry.Message + "\n";
  // Indents every line of the trace, not just the first.
  if (!entry.StackTrace.empty()) line += "  " + Replace(entry.StackTrace, "\n", "\n  ") + "\n";
  WriteStandardError(line);
}

void Write(const ConsoleEntry& entry) {
  const ConsoleState* state = Global<ConsoleState>::Find();
  if (!state || state->Echo) Print(entry);

  // Stops endless recursion. An entry written by a listener, or by `Guarded` for a listener that
  // threw, is still echoed but not raised. The flag is per thread, so other threads' entries are
  // raised meanwhile.
  thread_local bool isRaising = false;
  if (!state || isRaising) return;
  isRaising = true;
  Guarded([&] { state->Stream(entry); });
  isRaising = false;
}

}  // namespace

void Console::Info(std::string_view message) { Write({ConsoleLevel::Info, std::string(message), {}}); }
void Console::Warning(std::string_view message) { Write({ConsoleLevel::Warning, std::string(message), {}}); }
void Console::Error(std::string_view message) { Write({ConsoleLevel::Error, std::string(message), {}}); }

void Console::Exception(const std::exception& error) {
  Write({ConsoleLevel::Exception, ErrorSummary(error), StackTraceOf(error)});
}

Event<const ConsoleEntry&>& Console::Stream() { return Global<ConsoleState>::Get().Stream; }
Event<const std::exception&>& Console::UnhandledError() { return Global<ConsoleState>::Get().UnhandledError; }

void Console::ReportUnhandled(const std::exception& error) {
  // Guarded so that a failing listener cannot keep the original error from being logged below.
  if (const ConsoleState* state = Global<ConsoleState>::Find()) Guarded([&] { state->UnhandledError(error); });
  Exception(error);
}

void Console::SetEcho(bool echo) { Global<ConsoleState>::Get().Echo = echo; }

}  // namespace Engine
