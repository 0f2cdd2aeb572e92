/*
 * Holds suspended coroutines and pending delays in one global set of queues until the frame loop
 * resumes them. `BeginFrame` must come before `ResumeDue`: it moves the waits gathered so far into
 * `ThisFrame`, so that a wait begun later stays for the next frame. Delays finish in `ResumeDue`
 * too, while `ResumeEndOfFrame` serves its own pair of queues.
 */
#include "engine/core/waits.h"

#include "engine/core/global.h"
#include "engine/core/reflection.h"

namespace Engine {
namespace {

// Frame lengths such as 1/60 do not add up exactly.
constexpr double TimeTolerance = 1e-6;

struct PendingDelay {
  // The clock is kept with each delay, so game time and real time share one list.
  double (*Now)();
  double Due;
  int64_t StartFrame;
  CompletionSource<> Done;
  Subscription Cancellation;
};

// The queues swap with scratch twins, so that a steady frame allocates nothing.
struct WaitQueues {
  std::vector<Continuation> NextFrame, ThisFrame, EndOfFrame, Ending;
  std::vector<PendingDelay> Delays;
};

// Resumed code may wait again and append to `NextFrame` or `EndOfFrame`. The queue passed in must
// be neither of these, or the append could invalidate the loop.
void ResumeAll(std::vector<Continuation>& queue) {
  for (Continuation& continuation : queue) continuation.Resume();
  queue.clear();
}

Task<> StartDelay(double (*now)(), Seconds duration, const CancellationToken& token) {
  const CompletionSource<> done;
  Subscription cancellation = token.Register([done] { done.TrySetCancelled(); });
  Global<WaitQueues>::Get().Delays.push_back(
      {now, now() + duration.count() - TimeTolerance, Clock::FrameCount(), done, std::move(cancellation)});
  return done.GetTask();
}

Task<> AsTask(FrameWait wait) { co_await wait; }

}  // namespace

void FrameWait::Enqueue(Place place, Continuation continuation) {
  WaitQueues& queues = Global<WaitQueues>::Get();
  (place == Place::NextFrame ? queues.NextFrame : queues.EndOfFrame).push_back(std::move(continuation));
}

Task<> Delay(Seconds duration, const CancellationToken& token) { return StartDelay(&Clock::Time, duration, token); }

Task<> RealDelay(Seconds duration, const CancellationToken& token) {
  return StartDelay(&Clock::RealTime, duration, token);
}

void Waits::BeginFrame() {
  WaitQueues& queues = Global<WaitQueues>::Get();
  std::swap(queues.NextFrame, queues.ThisFrame);
}

void Waits::ResumeDue() {
  WaitQueues& queues = Global<WaitQueues>::Get();
  ResumeAll(queues.ThisFrame);

  // By index and through a copy, because resumed code may start more delays.
  for (size_t i = 0, count = queues.Delays.size(); i < count; ++i) {
    const PendingDelay& delay = queues.Delays[i];
    // The frame check keeps a delay of zero from finishing in the frame that began it.
    if (delay.Now() >= delay.Due && delay.StartFrame < Clock::FrameCount()) CompletionSource(delay.Done).TrySetResult();
  }
  // Removes finished and cancelled delays alike, after the loop so that its indices stay valid.
  std::erase_if(queues.Delays, [](const PendingDelay& delay) { return !delay.Done.IsPending(); });
}

void Waits::ResumeEndOfFrame() {
  WaitQueues& queues = Global<WaitQueues>::Get();
  std::swap(queues.EndOfFrame, queues.Ending);
  ResumeAll(queues.Ending);
}

void Waits::Describe(TypeBuilder<Waits>& type) {
  type.Static("NextFrame", [] { return AsTask(NextFrame()); })
      .Static("EndOfFrame", [] { return AsTask(EndOfFrame()); })
      .Static("Delay", &Delay, CancellationToken())
      .Static("RealDelay", &RealDelay, CancellationToken());
}

}  // namespace Engine
