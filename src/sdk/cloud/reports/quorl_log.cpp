/*
 * Passes messages and exceptions to the engine's console when the shared level admits their
 * priority. One global atomic holds that level, so a change applies to later messages from
 * whatever thread.
 */
#include "sdk/cloud/reports/quorl_log.h"

#include "engine/core/console.h"
#include "engine/core/global.h"

namespace Quorl {
namespace {

using Engine::Console;

struct LogState {
  std::atomic<QuorlLogPriority> Level = QuorlLogPriority::Debug;
};

}  // namespace

QuorlLogPriority QuorlLog::Level() { return Engine::Global<LogState>::Get().Level; }

void QuorlLog::SetLevel(QuorlLogPriority level) { Engine::Global<LogState>::Get().Level = level; }

void QuorlLog::LogDebug(std::string_view message) {
  // Priorities rise from Debug to None: at level Warning (2), Info (1) is dropped and Error (3)
  // passes, while None (4) silences errors too.
  if (Level() <= QuorlLogPriority::Debug) Console::Info(message);
}

void QuorlLog::LogInfo(std::string_view message) {
  if (Level() <= QuorlLogPriority::Info) Console::Info(message);
}

void QuorlLog::LogWarning(std::string_view message) {
  if (Level() <= QuorlLogPriority::Warning) Console::Warning(message);
}

void QuorlLog::LogError(std::string_view message) {
  if (Level() <= QuorlLogPriority::Error) Console::Error(message);
}

void QuorlLog::LogException(const std::exception& exception) {
  if (Level() <= QuorlLogPriority::Error) Console::Exception(exception);
}

}  // namespace Quorl
