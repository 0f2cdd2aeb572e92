#pragma once

#include <functional>
#include <memory>

#include "engine/core/cancellation.h"
#include "engine/tween/easing.h"

namespace Engine {

namespace Detail {
struct TweenState;
}

/// What the next loop does: begin again, run back, or go on as far again from where the last one ended.
enum class LoopMode { Restart, Yoyo, Incremental };
OBEL_ENUM(LoopMode, Restart, Yoyo, Incremental);

using TweenCallback = Callback<void(), struct TweenCallbackTag>;

/// A handle to a value that moves over game time; `Tweens` has the ready-made kinds. The motion runs whether or not
/// a handle is kept, and ends without completing when its target is destroyed. An empty handle, and one whose tween
/// has ended, ignores every call.
///
/// `_tween = Tweens::Scale(Owner(), Vector3(2), 0.5f).WithEase(Easing::Linear).WithLoops(Tween::Endless);`
class Tween {
 public:
  static constexpr int Endless = -1;

  /// Applies a share of the way: 0 at the start and 1 at the end. Overshoot and incremental loops go beyond.
  using Step = std::function<void(float progress)>;

  /// Starts a tween of a new kind. `begin` runs in its first frame after the delay, and reads the start value there.
  /// Neither it nor its step is called once `target`, which may be null, is destroyed.
  static Tween Start(Managed* target, float duration, std::function<Step()> begin);
  /// Kills the tweens that were started on an object or behaviour.
  static void KillAllOf(const Ref<Managed>& target, bool complete = false);

  /// `OutQuad` unless it is set.
  Tween WithEase(Easing easing) const;
  Tween WithDelay(float seconds) const;
  /// `count` passes in all, of which there is at least one, or `Endless`. The way back of a yo-yo is a pass.
  Tween WithLoops(int count, LoopMode mode = LoopMode::Restart) const;

  /// Each of these replaces the earlier callback. `OnUpdate` follows every step; `OnKill` comes last, however the
  /// tween ends.
  Tween OnUpdate(TweenCallback callback) const;
  Tween OnComplete(TweenCallback callback) const;
  Tween OnKill(TweenCallback callback) const;

  /// True from the start, through the delay, to the end.
  bool IsPlaying() const;
  /// Ends the tween where it is or, with `complete`, at its end value.
  void Kill(bool complete = false) const;
  /// Jumps to the end value and ends the tween. An endless one goes on.
  void Complete() const;

  /// Completes when the tween ends in any way. Cancelling kills the tween and fails the task.
  Task<> Wait(const CancellationToken& token = {}) const;

  static void Describe(TypeBuilder<Tween>& type);

 private:
  template <class T>
  Tween Set(T Detail::TweenState::* setting, T value) const;

  std::weak_ptr<Detail::TweenState> _state;
};

}  // namespace Engine
