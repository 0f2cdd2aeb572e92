/*
 * Runs coroutines against completion sources, frames, delays and cancellation, and checks when
 * they go on, where their failures end up and when their frames are freed. A shared token passed
 * into a coroutine lives in its frame, so its use count shows how many frames remain. Time moves
 * only when a test steps or awaits, which makes the frame counts exact.
 */
#include "engine/core/task.h"

#include <thread>

#include "engine/core/frame_loop.h"
#include "engine/core/waits.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using TaskTest = EngineTest;

/// Holds `token` in its frame, so that the token's use count tells whether the frame still exists.
template <class Wait>
Task<> Hold(Wait wait, [[maybe_unused]] std::shared_ptr<int> token) {
  co_await wait;
}

Task<int> Double(Task<int> number) { co_return co_await number * 2; }

template <class E>
Task<> Fail(E error) {
  // Waits a frame first, so the failure comes after the caller has detached, ignored or awaited
  // the task.
  co_await NextFrame();
  throw error;
}

// Its two routines wait on different things: one on a signal from outside, after which it uses its
// owner, the other on a source that the behaviour holds itself.
class Walker : public Behaviour {
 public:
  Task<> Walk(Task<> signal) {
    co_await signal;
    Owner().Translate({1, 0, 0});
  }
  Task<> WaitForOwnSignal([[maybe_unused]] std::shared_ptr<int> token) { co_await _signal.GetTask(); }

 private:
  CompletionSource<> _signal;
};

TEST_F(TaskTest, EveryAwaiterGoesOnInsideTheCompletingCall) {
  const CompletionSource<int> source;
  const Task<int> first = Double(source.GetTask());
  // Two levels of waiting: 3 becomes 6 and then 12, all before TrySetResult returns.
  const Task<int> second = Double(Double(source.GetTask()));
  EXPECT_THROW(first.Result(), InvalidOperationError);

  EXPECT_TRUE(source.TrySetResult(3));
  EXPECT_FALSE(source.TrySetResult(4));
  EXPECT_EQ(first.Result(), 6);
  EXPECT_EQ(second.Result(), 12);
}

TEST_F(TaskTest, OnlyFailuresThatNobodyWantedAreLogged) {
  Fail(Error("detached")).Detach();
  Fail(Error("ignored")).Ignore();
  Fail(OperationCancelled()).Detach();
  // The awaited failure passes through Hold to this call, so it counts as wanted. Awaiting also
  // runs the frames in which the three tasks above fail.
  EXPECT_THROW(Await(Hold(Fail(FormatError("awaited")), {})), FormatError);
  EXPECT_THAT(TakeErrors(), ElementsAre("Error: detached"));
}

TEST_F(TaskTest, AWaitThatCanNoLongerCompleteFreesEveryFrameBehindIt) {
  const auto token = std::make_shared<int>();
  auto source = std::make_optional<CompletionSource<>>();
  // The test's own pointer and the two nested frames make three.
  const Task<> outer = Hold(Hold(source->GetTask(), token), token);
  EXPECT_EQ(token.use_count(), 3);

  source.reset();
  EXPECT_EQ(outer.Status(), TaskStatus::Abandoned);
  // A task that is already abandoned also abandons whoever starts to wait for it, and that frame
  // must not stay behind either.
  EXPECT_EQ(Hold(outer, token).Status(), TaskStatus::Abandoned);
  EXPECT_EQ(token.use_count(), 1);
}

TEST_F(TaskTest, ShutdownFreesTheFramesThatStillWait) {
  const auto token = std::make_shared<int>();
  // Is still alive after the shutdown, so the frame waiting for it cannot be freed by the end of
  // the source.
  const CompletionSource<> outlivesTheApplication;
  Hold(Delay(1h), token).Detach();
  Hold(outlivesTheApplication.GetTask(), token).Detach();

  Shutdown();
  EXPECT_EQ(token.use_count(), 1);
  // Completing it now must not resume the frame that the shutdown has freed.
  outlivesTheApplication.TrySetResult();
}

TEST_F(TaskTest, TheRoutinesOfADestroyedBehaviourEndQuietly) {
  const auto token = std::make_shared<int>();
  const CompletionSource<> signal;
  const Ref<Walker> walker = SceneObject::Create("Walker")->AddBehaviour<Walker>();
  // Watches the memory itself, which could outlive the destruction if a waiting routine kept it.
  const std::weak_ptr<Walker> memory = Share(*walker);
  const Task<> walk = walker->Walk(signal.GetTask());
  walker->WaitForOwnSignal(token).Detach();

  walker->Owner().Destroy();
  Step();
  // Comes after the destruction: Walk must not go on, since its next step would use the owner that
  // is gone.
  signal.TrySetResult();
  EXPECT_EQ(walk.Status(), TaskStatus::Abandoned);
  EXPECT_EQ(token.use_count(), 1);
  EXPECT_TRUE(memory.expired());
}

TEST_F(TaskTest, OnlyTheGameTimeDelayFollowsTheTimeScale) {
  Clock::SetScale(0.5f);
  const Task<> game = Delay(500ms);
  const Task<> real = RealDelay(500ms);
  // Half a second is 30 frames of real time, but 60 frames of game time at half speed. Each delay
  // is checked one frame before it ends and at its end.
  for (const auto& [frames, isRealDone, isGameDone] :
       {std::tuple(29, false, false), {1, true, false}, {29, true, false}, {1, true, true}}) {
    Step(frames);
    EXPECT_EQ(real.IsCompleted(), isRealDone) << Clock::FrameCount();
    EXPECT_EQ(game.IsCompleted(), isGameDone) << Clock::FrameCount();
  }
}

TEST_F(TaskTest, WaitsBegunInAFrameLastUntilTheNextOne) {
  std::vector<Task<>> waits;
  // Posted so that the waits begin inside a frame. The end of that frame completes only the first
  // of them; a delay of zero still waits for the next frame.
  FrameLoop::Post([&] { waits = {Hold(EndOfFrame(), {}), Hold(NextFrame(), {}), Delay(0s)}; });
  const auto completed = [&] { return std::ranges::count_if(waits, &Task<>::IsCompleted); };
  Step();
  EXPECT_EQ(completed(), 1);
  Step();
  EXPECT_EQ(completed(), 3);
}

TEST_F(TaskTest, CancellationFlowsDownToLinkedSourcesAndFailsWaitsAtOnce) {
  const CancellationSource parent;
  const CancellationSource child = CancellationSource::LinkedTo(parent.Token());
  // Cancelling one linked source must reach neither its parent nor, through it, the other child.
  CancellationSource::LinkedTo(parent.Token()).Cancel();
  EXPECT_FALSE(parent.IsCancelled());

  const CompletionSource<int> slow;
  const Task<> delay = Delay(1h, child.Token());
  const Task<int> bound = WithCancellation(slow.GetTask(), child.Token());
  // Resetting the registration removes the callback, so the cancellation below must not run it.
  child.Token().Register([] { ADD_FAILURE() << "The registration has ended."; }).Reset();

  parent.Cancel();
  EXPECT_THROW(delay.Result(), OperationCancelled);
  EXPECT_THROW(bound.Result(), OperationCancelled);
  // With a token that is already cancelled the wait fails without any frame being stepped.
  EXPECT_THROW(Delay(1h, child.Token()).Result(), OperationCancelled);
  // Only the bound wait was cancelled; the task behind it is still open and can take its result.
  EXPECT_TRUE(slow.TrySetResult(1));
}

TEST_F(TaskTest, EventsAndPostsTakeChangesFromOtherThreads) {
  Event<> event;
  int raised = 0;
  int posted = 0;
  event.Add([&] { ++raised; });
  std::vector<std::jthread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&] {
      for (int round = 0; round < 200; ++round) {
        // Ends with the round, so listeners come and go on four threads while the main thread
        // raises the event.
        const Subscription subscription = event.Subscribe([] {});
        // Both counters are changed on the main thread alone, so plain integers are enough.
        MainThreadContext().Post([&] {
          posted += FrameLoop::IsMainThread();
          event();
        });
      }
    });
  }
  StepUntil([&] { return raised == 800; });
  // Destroying the threads joins them. The last posts can run before the last subscriptions have
  // ended, so counting listeners earlier could find more than the one added at the start.
  threads.clear();
  EXPECT_EQ(posted, 800);
  EXPECT_EQ(event.Listeners()->size(), 1u);
}

}  // namespace
}  // namespace Engine
