#include "support/engine_test.h"

#include <thread>

namespace Engine {

void ConsoleCapture::Start() {
  Console::Stream().Add([this](const ConsoleEntry& entry) {
    const std::lock_guard lock(_mutex);
    _entries.push_back(entry);
  });
}

std::vector<std::string> ConsoleCapture::Take(ConsoleLevel level) {
  const std::lock_guard lock(_mutex);
  std::vector<std::string> messages;
  std::erase_if(_entries, [&](const ConsoleEntry& entry) {
    const bool matches = std::min(entry.Level, ConsoleLevel::Error) == level;
    if (matches) messages.push_back(entry.Message);
    return matches;
  });
  return messages;
}

void EngineTest::TearDown() {
  Shutdown();
  EXPECT_THAT(TakeErrors(), IsEmpty()) << "The console has errors that the test did not expect.";
}

void EngineTest::StepUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 1min;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw InvalidOperationError("The condition never came true.");
    Step();
    std::this_thread::yield();
  }
}

}  // namespace Engine
