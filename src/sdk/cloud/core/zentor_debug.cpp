#include "sdk/cloud/core/zentor_debug.h"

#include <ctime>

#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "engine/core/global.h"
#include "engine/core/text.h"
#include "sdk/cloud/cloud.h"

namespace Nimbex {
namespace {

struct DebugState {
  std::atomic<ZentorLogLevel> Level = ZentorLogLevel::Info;
};

std::string Stamped(std::string_view message) {
  const auto now = Clock::UtcNow();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  char time[32];
  std::strftime(time, sizeof time, "%Y-%m-%d %H:%M:%S", &local);
  const auto milliseconds = std::chrono::floor<Milliseconds>(now.time_since_epoch()).count() % 1000;
  return Format("[{0}:{1:D3}] {2}", time, milliseconds, message);
}

}  // namespace

ZentorLogLevel ZentorDebug::Level() { return Global<DebugState>::Get().Level; }

void ZentorDebug::SetLevel(ZentorLogLevel level) { Global<DebugState>::Get().Level = level; }

void ZentorDebug::Log(std::string_view message) {
  if (Level() <= ZentorLogLevel::Info) Console::Info(Stamped(message));
}

void ZentorDebug::LogEvent(std::string_view message) {
  if (Level() <= ZentorLogLevel::Event) Console::Info(Stamped(message));
}

void ZentorDebug::LogError(std::string_view message) {
  if (Level() <= ZentorLogLevel::Error) Console::Error(Stamped(message));
}

void ZentorDebug::LogException(const std::exception& exception) {
  if (Level() <= ZentorLogLevel::Error) Console::Exception(exception);
}

}  // namespace Nimbex
