/*
 * Checks the order in which the waits of a TimerComponent end, and in which update. The tests
 * start waits as coroutines and move the game on with Step; no wait ends before a step runs. Note
 * turns the order of resumption into a list of names to compare.
 */
#include "framework/async/timer_component.h"

#include "framework/async/time_helper.h"
#include "support/framework_test.h"

namespace ObelModel {
namespace {

class TimerComponentTest : public FrameworkTest {
 protected:
  Task<> Note(std::string name, Task<> wait) {
    co_await wait;
    finished.push_back(name);
  }

  std::shared_ptr<TimerComponent> timer = Game::Scene()->AddComponent<TimerComponent>();
  std::vector<std::string> finished;
};

TEST_F(TimerComponentTest, CompletesWaitsByDueTimeThenByAge) {
  Note("later", timer->WaitAsync(12)).Detach();
  Note("first", timer->WaitAsync(5)).Detach();
  Note("second", timer->WaitTillAsync(TimeHelper::Now() + 5)).Detach();
  Note("overdue", timer->WaitAsync(-5)).Detach();
  Note("slow", timer->WaitAsync(100)).Detach();
  // Now plus INT64_MAX does not fit in an int64_t. A sum that wrapped round would lie in the past
  // and end this wait at once.
  Note("never", timer->WaitAsync(INT64_MAX)).Detach();
  EXPECT_THAT(finished, IsEmpty());

  Step(5);
  EXPECT_THAT(finished, ElementsAre("overdue", "first", "second", "later"));
  Step(2);
  EXPECT_EQ(finished.back(), "slow");
}

TEST_F(TimerComponentTest, AWaitStartedByAContinuationEndsInTheNextUpdate) {
  // The component comes in as a parameter because the closure is a temporary: a capture would be
  // gone when the coroutine resumes.
  const Task<> twice = [](TimerComponent& waits) -> Task<> {
    co_await waits.WaitAsync(0);
    co_await waits.WaitAsync(0);
  }(*timer);
  Step();
  EXPECT_FALSE(twice.IsCompleted());
  Step();
  EXPECT_TRUE(twice.IsCompleted());
}

TEST_F(TimerComponentTest, ACancelledWaitNeverResumes) {
  const CancellationSource source;
  const Task<> before = Note("before", timer->WaitAsync(5, source.Token()));
  source.Cancel();
  const Task<> after = Note("after", timer->WaitAsync(5, source.Token()));
  Step(2);
  EXPECT_EQ(before.Status(), TaskStatus::Abandoned);
  EXPECT_EQ(after.Status(), TaskStatus::Abandoned);
}

TEST_F(TimerComponentTest, NoWaitIsLostWhenTheIdCounterWraps) {
  const Task<> first = timer->WaitAsync(0);
  // With the one for the second wait, 65536 ids follow the first, which brings a 16-bit counter
  // back to the same value.
  for (int i = 0; i < 65535; ++i) IdGenerater::GenerateId();
  const Task<> second = timer->WaitAsync(100);
  Step();
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_EQ(second.Status(), TaskStatus::Pending);
}

}  // namespace
}  // namespace ObelModel
