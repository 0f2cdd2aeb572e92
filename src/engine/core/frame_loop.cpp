/*
 * Keeps the subscribers of each frame phase and a queue of posted work, both in one `LoopState`
 * that lasts as long as the application. `Run` calls a phase's subscribers in place, while
 * `RunPosted` empties the queue that `Post` fills from any thread. The mutex guards the queue and
 * the current context, not the phases.
 */
#include "engine/core/frame_loop.h"

#include <thread>

#include "engine/core/console.h"
#include "engine/core/global.h"

namespace Engine {
namespace {

struct LoopState {
  // The thread that first reaches `State()` counts as the main one.
  const std::thread::id MainThread = std::this_thread::get_id();
  std::array<Event<>, static_cast<size_t>(FramePhase::Render) + 1> Phases;

  std::mutex Mutex;
  std::vector<std::function<void()>> Posted;
  std::shared_ptr<SynchronizationContext> Context;
};

LoopState& State() { return Global<LoopState>::Get(); }

}  // namespace

Subscription FrameLoop::Subscribe(FramePhase phase, Action<> work) {
  return State().Phases[static_cast<size_t>(phase)].Subscribe(std::move(work));
}

void FrameLoop::Post(std::function<void()> work) {
  const std::lock_guard lock(State().Mutex);
  State().Posted.push_back(std::move(work));
}

bool FrameLoop::IsMainThread() { return State().MainThread == std::this_thread::get_id(); }

void FrameLoop::Run(FramePhase phase) {
  if (const auto subscribers = State().Phases[static_cast<size_t>(phase)].Listeners()) {
    for (const Action<>& work : *subscribers) Guarded(work);
  }
}

void FrameLoop::RunPosted() {
  std::unique_lock lock(State().Mutex);
  // Taken out whole and run unlocked, so that work may call `Post` itself; what it adds waits for
  // the next `RunPosted`.
  const auto posted = std::exchange(State().Posted, {});
  lock.unlock();
  for (const auto& work : posted) Guarded(work);
}

std::shared_ptr<SynchronizationContext> SynchronizationContext::Current() {
  const std::lock_guard lock(State().Mutex);
  return State().Context;
}

void SynchronizationContext::SetCurrent(std::shared_ptr<SynchronizationContext> context) {
  const std::lock_guard lock(State().Mutex);
  // After the swap the parameter holds the old context, so its destructor can run only once the
  // lock is released.
  std::swap(State().Context, context);
}

}  // namespace Engine
