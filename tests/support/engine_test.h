#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "support/finger.h"
#include "support/sandbox.h"

namespace Engine {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// Records what is written to the console, from any thread.
class ConsoleCapture {
 public:
  /// Follows the console of the running application until that ends.
  void Start();
  /// Removes and returns the messages of one level; `Error` includes the exception entries.
  std::vector<std::string> Take(ConsoleLevel level);

 private:
  std::mutex _mutex;
  std::vector<ConsoleEntry> _entries;
};

/// The fixture of all tests: a `Sandbox` with a captured console. An error on the console that the test has not
/// taken fails it, also one logged at shutdown. Set OBEL_TEST_ECHO to see the console.
class EngineTest : public testing::Test, private ConsoleCapture, protected Sandbox {
 protected:
  EngineTest() { Start(); }
  /// Shuts the application down while the derived fixture's members still exist.
  void TearDown() override;

  std::vector<std::string> TakeInfos() { return Take(ConsoleLevel::Info); }
  std::vector<std::string> TakeWarnings() { return Take(ConsoleLevel::Warning); }
  std::vector<std::string> TakeErrors() { return Take(ConsoleLevel::Error); }

  /// Steps frames until the condition holds, leaving other threads time to work. Throws after a minute of real time.
  void StepUntil(const std::function<bool()>& condition);

  /// Steps frames until the task has an outcome, and returns its result or throws its error.
  template <class T>
  T Await(const Task<T>& task) {
    StepUntil([&] { return task.Status() != TaskStatus::Pending; });
    return task.Result();
  }

  void OnRestarted() override { Start(); }

  Finger Player{*this};
};

/// Matches a callable that throws an `E` whose message holds `text`.
template <class E = Error>
auto ThrowsWith(const std::string& text) {
  return testing::ThrowsMessage<E>(HasSubstr(text));
}

/// Matches a vector whose components are each within a thousandth of the expected ones.
MATCHER_P(IsNear, expected, "") {
  return glm::all(glm::lessThan(glm::abs(arg - expected), decltype(arg - expected)(1e-3f)));
}

}  // namespace Engine

namespace glm {

template <length_t Size>
void PrintTo(const vec<Size, float>& vector, std::ostream* out) {
  for (int i = 0; i < Size; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
  *out << ")";
}

}  // namespace glm
