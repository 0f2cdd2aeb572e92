#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/clock.h"
#include "engine/core/task.h"

namespace Engine {

/// Awaits a place in the frame loop without allocating. A cancelled token throws when the wait ends.
class [[nodiscard]] FrameWait {
 public:
  enum class Place { NextFrame, EndOfFrame };

  FrameWait(Place place, CancellationToken token) : _place(place), _token(std::move(token)) {}

  bool await_ready() const { return _token.IsCancelled(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) const {
    Enqueue(_place, Continuation(frame));
  }
  void await_resume() const { _token.ThrowIfCancelled(); }

 private:
  static void Enqueue(Place place, Continuation continuation);

  Place _place;
  CancellationToken _token;
};

/// Resumes in the following frame, after the behaviours' `OnFrame`.
inline FrameWait NextFrame(CancellationToken token = {}) { return {FrameWait::Place::NextFrame, std::move(token)}; }
/// Resumes once the current frame has been drawn.
inline FrameWait EndOfFrame() { return {FrameWait::Place::EndOfFrame, {}}; }

/// Completes in the first later frame at which `duration` of game time has passed; cancelling fails it at once.
Task<> Delay(Seconds duration, const CancellationToken& token = {});
/// The same in real time, whatever the time scale is.
Task<> RealDelay(Seconds duration, const CancellationToken& token = {});

/// The waits as tasks, which is the form in which script code awaits them, and the frame loop's side of them.
class Waits {
 public:
  static void Describe(TypeBuilder<Waits>& type);

 private:
  friend class Application;

  /// Marks the waits begun so far as those that this frame may end.
  static void BeginFrame();
  static void ResumeDue();
  static void ResumeEndOfFrame();
};

}  // namespace Engine
