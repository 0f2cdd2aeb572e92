/*
 * Runs tweens from one list that the frame loop advances in its tween phase. The list owns the
 * states while handles hold weak pointers, so a dropped handle changes nothing and a late one
 * finds no state. Each frame turns elapsed time into a pass and a share of it, eases that and
 * hands it to the step. Every ending goes through `TweenState::End`, which clears `IsPlaying`; the
 * list drops such states only after all have been advanced.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "engine/core/frame_loop.h"
#include "engine/core/global.h"
#include "engine/core/reflection.h"

namespace Engine {

struct Detail::TweenState {
  /// Nothing for a tween without a target.
  std::optional<Ref<Managed>> Target;
  std::function<Tween::Step()> Begin;
  Tween::Step Step;

  float Duration = 0;
  float Delay = 0;
  Easing Ease = Easing::OutQuad;
  int Loops = 1;
  LoopMode Mode = LoopMode::Restart;
  TweenCallback OnUpdate, OnComplete, OnKill;
  std::optional<CompletionSource<>> Ended;

  double Elapsed = 0;
  bool IsPlaying = true;

  bool IsEndless() const { return Loops < 0; }
  // An unset `Target` means the tween never had one; a set but empty one means that it is gone.
  bool HasLostTarget() const { return Target && !*Target; }

  void Advance(float delta) {
    if (HasLostTarget()) return End(false);
    Elapsed += delta;
    if (delta <= 0 || Elapsed < Delay) return;

    // With a delay of 1, a duration of 2 and 3 loops, 6 seconds give 2.5 passes: pass 2, half
    // done. At 7 seconds the third pass is full and the tween ends. Without a duration the
    // division is avoided: finite loops end at once, and an endless tween shows its end value each
    // frame.
    const double passes = Duration > 0 ? (Elapsed - Delay) / Duration : std::max(Loops, 1);
    if (!IsEndless() && passes >= Loops) return End(true);
    const double pass = std::floor(passes);
    if (!(Duration > 0 ? Apply(pass, static_cast<float>(passes - pass)) : Apply(0, 1))) End(false);
  }

  /// Shows the share `time` of a pass. Returns false when that failed, which is logged.
  bool Apply(double pass, float time) {
    // The share is mirrored before easing, so the way back retraces the same curve.
    if (Mode == LoopMode::Yoyo && std::fmod(pass, 2) != 0) time = 1 - time;
    const float progress = Eased(Ease, time) + (Mode == LoopMode::Incremental ? static_cast<float>(pass) : 0);
    bool hasWorked = false;
    Guarded([&] {
      // The start value is read at the first step shown, not when the tween is made. Completing a
      // tween during its delay therefore still calls `Begin` first.
      if (!Step) Step = Begin();
      Step(progress);
      if (OnUpdate) OnUpdate();
      hasWorked = true;
    });
    return hasWorked;
  }

  void End(bool complete) {
    // A callback below may kill its own tween; the flag is cleared first so that such a call
    // returns here and nothing runs twice.
    if (!std::exchange(IsPlaying, false)) return;
    // The last pass decides the end value: a yo-yo of 2 loops finishes on pass 1, mirrored, and so
    // back at its start. If this step fails, `OnComplete` is skipped, but `OnKill` and the waiting
    // tasks still follow.
    if (complete && !IsEndless() && !HasLostTarget() && Apply(Loops - 1, 1) && OnComplete) Guarded(OnComplete);
    if (OnKill) Guarded(OnKill);
    if (Ended) Ended->TrySetResult();
  }
};

namespace {

using Detail::TweenState;

struct RunningTweens {
  std::vector<std::shared_ptr<TweenState>> States;
  Subscription Frames = FrameLoop::Subscribe(FramePhase::Tween, [this] { Advance(); });

  /// Leaves out the tweens that `visit` itself starts.
  void ForEachPlaying(auto visit) {
    // Visiting may append to `States` and move its storage, so the loop goes by index up to the
    // old count. The reference passed on stays good, as the states themselves do not move.
    for (size_t i = 0, count = States.size(); i < count; ++i) {
      if (States[i]->IsPlaying) visit(*States[i]);
    }
  }

  void Advance() {
    ForEachPlaying([delta = Clock::Delta()](TweenState& state) { state.Advance(delta); });

    // What a callback holds may start or kill tweens as it goes, so it goes only once the list is whole again.
    std::vector<std::shared_ptr<TweenState>> ended;
    for (auto& state : States) {
      if (!state->IsPlaying) ended.push_back(std::move(state));
    }
    // The states moved out above left null pointers behind; the rest keep their order.
    std::erase(States, nullptr);
  }
};

// The parameters live in the coroutine's frame, which keeps the cancellation registered for as
// long as the wait lasts.
Task<> AwaitEnd(Task<> ended, CancellationToken token, [[maybe_unused]] Subscription cancellation) {
  co_await ended;
  token.ThrowIfCancelled();
}

}  // namespace

Tween Tween::Start(Managed* target, float duration, std::function<Step()> begin) {
  auto state = std::make_shared<TweenState>();
  // Left unset for null, since an empty reference would read as a lost target and end the tween.
  if (target) state->Target = target;
  state->Duration = duration;
  state->Begin = std::move(begin);

  Tween tween;
  tween._state = state;
  Global<RunningTweens>::Get().States.push_back(std::move(state));
  return tween;
}

void Tween::KillAllOf(const Ref<Managed>& target, bool complete) {
  RunningTweens* running = Global<RunningTweens>::Find();
  if (!running || !target) return;
  running->ForEachPlaying([&](TweenState& state) {
    if (state.Target == target) state.End(complete);
  });
}

template <class T>
Tween Tween::Set(T TweenState::* setting, T value) const {
  if (const auto state = _state.lock()) (*state).*setting = std::move(value);
  return *this;
}

Tween Tween::WithEase(Easing easing) const { return Set(&TweenState::Ease, easing); }

Tween Tween::WithDelay(float seconds) const { return Set(&TweenState::Delay, seconds); }

Tween Tween::WithLoops(int count, LoopMode mode) const {
  // 0 becomes one pass; any negative count is endless.
  return Set(&TweenState::Loops, count == 0 ? 1 : count).Set(&TweenState::Mode, mode);
}

Tween Tween::OnUpdate(TweenCallback callback) const { return Set(&TweenState::OnUpdate, std::move(callback)); }

Tween Tween::OnComplete(TweenCallback callback) const { return Set(&TweenState::OnComplete, std::move(callback)); }

Tween Tween::OnKill(TweenCallback callback) const { return Set(&TweenState::OnKill, std::move(callback)); }

bool Tween::IsPlaying() const {
  const auto state = _state.lock();
  // An ended state stays in the list until the next sweep, so finding it is not enough.
  return state && state->IsPlaying;
}

void Tween::Kill(bool complete) const {
  if (const auto state = _state.lock()) state->End(complete);
}

void Tween::Complete() const {
  // `End` shows no end value for an endless tween and would merely kill it, hence the check.
  if (const auto state = _state.lock(); state && !state->IsEndless()) state->End(true);
}

Task<> Tween::Wait(const CancellationToken& token) const {
  Subscription cancellation = token.Register([tween = *this] { tween.Kill(); });
  CompletionSource<> ended;
  if (const auto state = _state.lock(); state && state->IsPlaying) {
    // `End` completes a single source, so a second wait takes the one already stored instead of
    // replacing it.
    state->Ended = ended = state->Ended.value_or(ended);
  } else {
    ended.TrySetResult();
  }
  return AwaitEnd(ended.GetTask(), token, std::move(cancellation));
}

void Tween::Describe(TypeBuilder<Tween>& type) {
  type.Property("IsPlaying", &Tween::IsPlaying)
      .Static("KillAllOf", &KillAllOf, false)
      .Method("WithEase", &Tween::WithEase)
      .Method("WithDelay", &Tween::WithDelay)
      .Method("WithLoops", &Tween::WithLoops, LoopMode::Restart)
      .Method("OnUpdate", &Tween::OnUpdate)
      .Method("OnComplete", &Tween::OnComplete)
      .Method("OnKill", &Tween::OnKill)
      .Method("Kill", &Tween::Kill, false)
      .Method("Complete", &Tween::Complete)
      .Method("Wait", &Tween::Wait, CancellationToken());
}

}  // namespace Engine
