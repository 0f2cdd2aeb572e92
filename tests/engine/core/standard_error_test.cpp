/*
 * Checks that a quiet scope drops what is written straight to stderr but lets console entries
 * through, even while a scope on another thread opens and closes within it.
 */
#include "engine/core/standard_error.h"

#include <cstdio>
#include <thread>

#include "support/engine_test.h"

namespace Engine {
namespace {

using StandardErrorThreadsTest = EngineTest;

TEST_F(StandardErrorThreadsTest, QuietDropsALibrarysComplaintButNoConsoleEntry) {
  Console::SetEcho(true);
  testing::internal::CaptureStderr();
  {
    const QuietStandardError quiet;
    // Joined at once, so the inner scope has ended before "complaint" is written; the outer one
    // must still hold.
    std::jthread([] {
      const QuietStandardError alsoQuiet;
      Console::Info("from another thread");
    }).join();
    std::fputs("complaint\n", stderr);
  }
  std::fputs("afterwards\n", stderr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[info] from another thread\nafterwards\n");
}

}  // namespace
}  // namespace Engine
