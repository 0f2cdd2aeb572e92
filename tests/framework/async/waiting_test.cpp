/*
 * Tests what a flow or a thread can wait for: keyed locks, tweens, work posted from other threads
 * and a mutex that is tried. A lock token passes its key on when disposed, so the lock tests hold
 * tokens and watch which task completes next. The tween tests look at both the task and the moved
 * object. The thread tests join their threads before checking, which keeps the order fixed.
 */
#include <thread>

#include "engine/tween/tweens.h"
#include "framework/async/coroutine_lock.h"
#include "framework/async/one_thread_synchronization_context.h"
#include "framework/async/try_lock.h"
#include "framework/async/tween_awaiter.h"
#include "support/framework_test.h"

namespace ObelModel {
namespace {

class CoroutineLockTest : public FrameworkTest {
 protected:
  std::shared_ptr<CoroutineLockComponent> locks = Game::Scene()->AddComponent<CoroutineLockComponent>();
};

TEST_F(CoroutineLockTest, AKeyGoesToOneFlowAtATimeInTheOrderOfAsking) {
  const auto flows = {locks->Wait(7), locks->Wait(7), locks->Wait(7)};
  EXPECT_TRUE(locks->Wait(8).IsCompleted());

  int granted = 0;
  for (const auto& flow : flows) {
    // The first flow has the key at once and each Dispose below completes one more, so the count
    // goes 1, 2, 3.
    EXPECT_EQ(std::ranges::count_if(flows, [](const auto& each) { return each.IsCompleted(); }), ++granted);
    EXPECT_EQ(flow.Result()->key, 7);
    flow.Result()->Dispose();
  }
  flows.begin()->Result()->Dispose();
  EXPECT_TRUE(locks->Wait(7).IsCompleted());
}

TEST_F(CoroutineLockTest, WaitersAndTokensOutliveTheService) {
  const auto first = locks->Wait(1).Result();
  const auto second = locks->Wait(2).Result();
  const auto waiter = locks->Wait(1);
  Game::Scene()->RemoveComponent<CoroutineLockComponent>();
  EXPECT_EQ(waiter.Status(), TaskStatus::Abandoned);
  first->Dispose();

  Game::Scene()->AddComponent<CoroutineLockComponent>();
  // This token comes from the removed service but reports to the one present now, which has no
  // queue for key 2 and logs that. The first token was disposed while there was no service and
  // logged nothing.
  second->Dispose();
  EXPECT_THAT(TakeErrors(), ElementsAre("CoroutineLockComponent Notify not found queue: 2"));
}

class LockTaker : public Behaviour {
 public:
  Task<> Take(int64_t key) { (co_await CoroutineLockComponent::Instance()->Wait(key))->Dispose(); }
};

// Two flows ahead of kept drop out, one with its destroyed owner and one by cancellation. If the
// key went to either, nobody would dispose the token and kept would wait for ever.
TEST_F(CoroutineLockTest, AKeyPassesOverFlowsThatNoLongerWait) {
  const auto holder = locks->Wait(7).Result();
  const Ref<LockTaker> taker = SceneObject::Create("Taker")->AddBehaviour<LockTaker>();
  taker->Take(7).Detach();
  const CancellationSource cancelled;
  const auto gaveUp = WithCancellation(locks->Wait(7), cancelled.Token());
  const auto kept = locks->Wait(7);
  taker->Owner().Destroy();
  cancelled.Cancel();
  Step();

  holder->Dispose();
  EXPECT_TRUE(kept.IsCompleted());
  kept.Result()->Dispose();
  const auto next = locks->Wait(7);
  Step(3);
  EXPECT_TRUE(next.IsCompleted());
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(CoroutineLockTest, ASecondDisposeOfATokenLeavesTheNextHolderAlone) {
  const auto first = locks->Wait(7).Result();
  const auto second = locks->Wait(7);
  const auto third = locks->Wait(7);
  first->Dispose();
  first->Dispose();
  EXPECT_TRUE(second.IsCompleted());
  EXPECT_FALSE(third.IsCompleted());
  second.Result()->Dispose();
  EXPECT_TRUE(third.IsCompleted());
}

class TweenAwaiterTest : public EngineTest {
 protected:
  Task<> Move(TweenCancelBehaviour behaviour, CancellationToken token) {
    object = SceneObject::Create("Mover");
    isCompleted = false;
    co_await TweenAwaiter(Tweens::Move(object, {1, 0, 0}, 1).OnComplete([this] { isCompleted = true; }), token,
                          behaviour);
  }

  Ref<SceneObject> object;
  bool isCompleted = false;
};

TEST_F(TweenAwaiterTest, EndsWithTheTweenOrStopsItInTheChosenWay) {
  using enum TweenCancelBehaviour;
  Await(Move(Kill, {}));
  EXPECT_TRUE(isCompleted);

  for (const auto behaviour : {Kill, KillWithCompleteCallback, Complete}) {
    const CancellationSource source;
    const Task<> move = Move(behaviour, source.Token());
    Step(2);
    source.Cancel();
    EXPECT_THROW(move.Result(), OperationCancelled);
    Step(2);
    EXPECT_EQ(isCompleted, behaviour != Kill);
    EXPECT_EQ(object->Position().x == 1, behaviour != Kill);
    // Has to follow the checks above, since Move replaces object and clears isCompleted. With the
    // token already cancelled it throws without a single step.
    EXPECT_THROW(Move(behaviour, source.Token()).Result(), OperationCancelled);
  }
}

using HandOffTest = EngineTest;

TEST_F(HandOffTest, WorkOfOtherThreadsWaitsForUpdateAndOutlastsAFailure) {
  const auto context = OneThreadSynchronizationContext::Instance();
  std::string done;
  std::thread([&] {
    context->Post([] { throw IoError("Lost."); });
    context->Post([&] { done += 'b'; });
  }).join();
  // Posted from the test's own thread, this runs at once and so lands before 'b', which was queued
  // earlier.
  context->Post([&] { done += 'a'; });

  EXPECT_THROW(context->Update(), IoError);
  EXPECT_EQ(done, "a");
  context->Update();
  EXPECT_EQ(done, "ab");
}

TEST_F(HandOffTest, ATryLockKeepsOtherThreadsOutUntilItIsDisposed) {
  std::recursive_mutex monitor;
  TryLock held(monitor);
  // A recursive mutex lets its owner lock it again, so it takes another thread to show that it is
  // held.
  std::thread([&] { EXPECT_FALSE(TryLock(monitor).HasLock()); }).join();
  held.Dispose();
  held.Dispose();
  std::thread([&] { EXPECT_TRUE(TryLock(monitor).HasLock()); }).join();
}

}  // namespace
}  // namespace ObelModel
