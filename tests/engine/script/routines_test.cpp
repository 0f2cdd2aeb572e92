/*
 * Checks how script coroutines wait for tasks and how their results, errors and cancellations
 * travel to whoever awaits them. A script starts a routine with async or by being called as a
 * delegate, and the test then completes the awaited source and steps frames to see the routine go
 * on. Failures that nobody takes up and routines that can never resume are covered as well.
 */
#include "engine/core/text.h"
#include "engine/script/script_test.h"

namespace Engine {
namespace {

using ScriptTasksTest = ScriptTest;

TEST_F(ScriptTasksTest, AwaitsResultsAndErrorsAndIsAwaited) {
  Run(R"(Probe.It.Fetch = function()
    local ok, result = pcall(await, Probe.Wait())
    if ok then return async(function(n) await(Waits.Delay(1)) return n * 2 end, result) end
    print(result.Kind, result.Message)
    error(result)
  end)");
  Probe& probe = Probe::Get();

  const Task<int> doubled = probe.Fetch();
  // Each Fetch calls Wait, which replaces Pending, so this completes the latest call only. The
  // routine then delays one second and doubles 21 to 42, which is why it is still unfinished after
  // 0.9 seconds.
  probe.Pending->TrySetResult(21);
  StepFor(0.9s);
  EXPECT_FALSE(doubled.IsCompleted());
  EXPECT_EQ(Await(doubled), 42);

  const Task<int> failed = probe.Fetch();
  probe.Pending->TrySetError(IoError("No signal."));
  EXPECT_THAT(TakeInfos(), ElementsAre("IoError No signal."));
  EXPECT_THAT([&] { failed.Result(); }, ThrowsWith<ScriptError>("main.lua:2: IoError: No signal."));

  const Task<int> cancelled = probe.Fetch();
  probe.Pending->TrySetCancelled();
  EXPECT_THROW(cancelled.Result(), OperationCancelled);
}

TEST_F(ScriptTasksTest, HandsTablesBetweenScriptTasksWithoutCopyingThem) {
  // The comparison is by identity, so prize must arrive as the same table even after a collection.
  // One source can be awaited again once it is complete, and it then refuses to be cancelled.
  const Value outcome = Run(R"(
    local prize, source = {}, TaskSource()
    local relay = async(function() return await(source) end)
    async(function() await(Waits.NextFrame()) collectgarbage() source:TrySetResult(prize) end)
    return await(relay) == prize and await(source) == prize and not source:TrySetCancelled())");
  EXPECT_TRUE(Await(outcome.As<Task<bool>>()));
}

TEST_F(ScriptTasksTest, CancellingEndsAWaitQuietly) {
  Run(R"(
    local source = CancellationSource()
    async(function() print(select(2, pcall(await, TaskSource(), source.Token)).IsCancellation) end)
    async(function() await(Waits.Delay(5, source.Token)) print("late") end)
    Probe.It.OnCount = function() collectgarbage() source:Cancel() await(TaskSource(), source.Token) end)");
  // The listener collects garbage before it cancels, so waiting routines must survive that. It
  // then awaits with a token that is already cancelled, which ends it too.
  Probe::Get().OnCount(0);
  // Longer than the delay of 5 seconds, so "late" would be printed if the cancelled wait went on.
  StepFor(6s);
  EXPECT_THAT(TakeInfos(), ElementsAre("true"));
}

TEST_F(ScriptTasksTest, LogsFailuresThatNobodyAwaitsWithinAFrame) {
  Run(R"(local function fail(text) await(Waits.NextFrame()) error(text) end
    async(fail, "dropped")
    async(fail, "ignored"):Ignore()
    Probe.It.OnCount = function() local guard <close> = setmetatable({}, {__close = function() print("closed") end})
      fail("listener") end
    local kept = async(fail, "handled later")
    await(Waits.Delay(1))
    pcall(await, kept))");
  Probe::Get().OnCount(0);
  Step();
  EXPECT_THAT(TakeErrors(), ElementsAre("ScriptError: main.lua:1: listener", "ScriptError: main.lua:1: dropped"));
  EXPECT_THAT(TakeInfos(), ElementsAre("closed"));
  StepFor(2s);
}

TEST_F(ScriptTasksTest, FreesARoutineWhoseWaitCanNoLongerEnd) {
  // In the second case the source is held by the listener and by the routine that waits for it.
  // Once OnCount is cleared, nothing outside that pair can complete it.
  const std::pair<const char*, void (*)()> cases[] = {
      {"await(Probe.Wait())", [] { Probe::Get().Pending.reset(); }},
      {"local done = TaskSource() Probe.It.OnCount = function() done:TrySetResult() end await(done)",
       [] { Probe::Get().OnCount = nullptr; }},
  };
  for (const auto& [wait, abandon] : cases) {
    const auto outcome = Run(Format("local lent = Probe.Lend() {0} print(lent)", wait)).As<Task<>>();
    // While the wait can still end, the routine and its lent object have to survive many frames.
    Step(200);
    EXPECT_FALSE(Probe::Get().Lent.expired()) << wait;
    abandon();
    StepUntil([] { return Probe::Get().Lent.expired(); });
    EXPECT_EQ(outcome.Status(), TaskStatus::Abandoned) << wait;
  }
}

}  // namespace
}  // namespace Engine
