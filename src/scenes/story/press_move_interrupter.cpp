/*
 * Each frame either walks the creature toward its goal or, while the button is held, fades it.
 * Beside that, a coroutine started at creation loops through a wait, an alarm and a boss visit.
 * The two meet in the first sprite's alpha, which `OnFrame` lowers or restores and `Visit` reads
 * to decide whether the creature is seen. Being seen stops the clock, and `OnFailedClose` or
 * destruction starts it again. Reaching the goal or being destroyed cancels `_cts`, whose token
 * the real-time wait and the awaited tweens take, so the loop ends through `OperationCancelled`.
 */
#include "scenes/story/press_move_interrupter.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "framework/log.h"
#include "scenes/common/real_wait.h"

namespace ObelModel {

void PressMoveInterrupter::OnPointerDown() {
  _isPressing = true;
  if (WithEvolveAnim) EvolveAnim->Play(EvolveIdleName);
}

void PressMoveInterrupter::OnPointerUp() {
  _isPressing = false;
  if (WithEvolveAnim) EvolveAnim->Play(EvolveMoveName);
}

void PressMoveInterrupter::OnFailedClose() {
  // Cleared so that `OnDestroyed` later leaves the clock alone, whatever scale it has by then.
  _hasStoppedTime = false;
  Clock::SetScale(1);
  StopPulse();
}

// Compares x alone and strictly: with the goal at x = 5, a creature at 5 is still on its way and
// one at 5.01 is done.
bool PressMoveInterrupter::IsUserGuideFinish() { return EvolveRoot->Position().x > EvolveEndPoint->Position().x; }

void PressMoveInterrupter::OnCreated() {
  // The first sprite lends its colour to all of them from the first `SetOpacity` on, so the list
  // needs at least one entry.
  _color = At(Evolves, 0)->Tint();
  RunBoss().Detach();
  SOS->Owner().SetActive(false);
}

void PressMoveInterrupter::OnFrame() {
  // Comes before the movement, so a creature that has stepped past its goal isn't turned round and
  // walked back to it.
  if (IsUserGuideFinish()) return _cts.Cancel();
  if (_isPressing) {
    // The clamp lets the alpha land exactly on `FadeMin`, which `Visit` needs to count the
    // creature as hidden. With `FadeSpeed` 0.3 and `FadeMin` 0.2, an alpha of 1 goes to 0.7, 0.4
    // and then 0.2 instead of 0.1.
    SetOpacity(Clamp(_color.a - FadeSpeed, FadeMin, 1.0f));
    StopPulse();
    return;
  }
  // Letting go brings back full opacity in one frame; there is no fade in.
  SetOpacity(1);
  // A creature that lands right on its goal has no direction, and would never get past it.
  const Vector3 direction = Normalized(EvolveEndPoint->Position() - EvolveRoot->Position());
  EvolveRoot->Translate((direction == Vector3() ? Vector3(1, 0, 0) : direction) * MoveSpeed * Clock::Delta());
}

void PressMoveInterrupter::OnDestroyed() {
  _cts.Cancel();
  // Touches the clock only if the stop is this step's own and still in force.
  if (_hasStoppedTime) Clock::SetScale(1);
}

void PressMoveInterrupter::SetOpacity(float alpha) {
  // The new alpha stays in `_color`, which is where the next frame's fade goes on from.
  _color.a = alpha;
  for (const Ref<SpriteRenderer>& sprite : Evolves) sprite->SetTint(_color);
}

void PressMoveInterrupter::StopPulse() {
  // The pulse loops endlessly, so it has to be killed before the reset, or it would go on writing
  // the scale.
  Tween::KillAllOf(PressButton);
  PressButton->SetLocalScale(Vector3(1));
}

Task<> PressMoveInterrupter::RunBoss() {
  // The task is detached and nobody awaits it, so errors have to be caught and logged here. The
  // `try` surrounds the loop, so an error also ends the visits for good.
  try {
    while (!_cts.IsCancelled()) {
      // Truncated to whole milliseconds: a draw of 2999.7 waits 2999.
      co_await RealWait(Truncate(Random::Range(BossShowMinMax.x, BossShowMinMax.y)), _cts.Token());
      co_await SoundAlarm();
      co_await Visit();
    }
  } catch (const OperationCancelled&) {
    co_return;  // The step is over, which is how the rounds are meant to end.
  } catch (const std::exception& error) {
    Log::Error(error);
  }
}

Task<> PressMoveInterrupter::SoundAlarm() {
  SOS->Owner().SetActive(true);
  // The pulse of an earlier alarm may still be running if the button wasn't pressed. Ending it
  // first puts the scale back to 1, so the new one swings between 1 and `scal`.
  StopPulse();
  Tweens::Scale(PressButton, Vector3(scal), durationTime)
      .WithEase(Easing::Linear)
      .WithLoops(Tween::Endless, LoopMode::Yoyo);
  if (_isFirstSOS) Tag->Owner().SetActive(true);

  co_await Tweens::Fade(SOS, 0, SOSDuration).WithLoops(SOSLoopTimes, SOSLoopType).Wait(_cts.Token());
  // The fade has changed the tint, so it is set afresh for the next alarm to start from the same
  // colour.
  SOS->SetTint(Color());
  SOS->Owner().SetActive(false);
  Tag->Owner().SetActive(false);
  _isFirstSOS = false;
}

Task<> PressMoveInterrupter::Visit() {
  Boss->SetLocalPosition(BossStartPoint->LocalPosition());
  if (WithBossAnim) BossAnim->Play(BossMoveName);
  co_await MoveBoss(BossEndPoint);
  if (WithBossAnim) BossAnim->Play(BossIdleName);

  // Looks once a frame and tests before it yields. With `LookingTime` 1 and frames of 0.4 s, the
  // sum runs 0.4, 0.8, 1.2, which makes three looks. At 0 there is no look and the boss turns
  // straight back.
  for (float looking = 0; looking < LookingTime;) {
    looking += Clock::Delta();
    if (At(Evolves, 0)->Tint().a > FadeMin) {
      Boss->SetLocalPosition(BossStartPoint->LocalPosition());
      // The creature may have passed its goal since the last finish test in `OnFrame`. Then it
      // isn't caught, and the cancellation makes the loop in `RunBoss` stop after this return.
      if (IsUserGuideFinish()) {
        _cts.Cancel();
      } else {
        EvolveCatched();
      }
      co_return;
    }
    co_await NextFrame();
  }
  co_await MoveBoss(BossStartPoint);
}

Task<> PressMoveInterrupter::MoveBoss(const Ref<SceneObject>& point) {
  return Tweens::LocalMove(Boss, point->LocalPosition(), BossMoveSpeed).WithEase(BossEase).Wait(_cts.Token());
}

void PressMoveInterrupter::EvolveCatched() {
  EvolveRoot->SetPosition(EvolveStartPoint->Position());
  SetOpacity(1);
  // Marks the stop as this step's own, which `OnDestroyed` relies on to undo it.
  _hasStoppedTime = true;
  Clock::SetScale(0);
  Failed->SetActive(true);
}

void PressMoveInterrupter::Describe(TypeBuilder<PressMoveInterrupter>& type) {
  // The strings stand apart from the C++ identifiers, so a member can be renamed while its
  // registered name stays. Run-time state such as `_color` and `_cts` isn't registered.
  type.Base<StoryInterrupter>()
      .Field("EvolveRoot", &PressMoveInterrupter::EvolveRoot)
      .Field("Evolves", &PressMoveInterrupter::Evolves)
      .Field("MoveSpeed", &PressMoveInterrupter::MoveSpeed)
      .Field("FadeSpeed", &PressMoveInterrupter::FadeSpeed)
      .Field("FadeMin", &PressMoveInterrupter::FadeMin)
      .Field("EvolveStartPoint", &PressMoveInterrupter::EvolveStartPoint)
      .Field("EvolveEndPoint", &PressMoveInterrupter::EvolveEndPoint)
      .Field("WithEvolveAnim", &PressMoveInterrupter::WithEvolveAnim)
      .Field("EvolveAnim", &PressMoveInterrupter::EvolveAnim)
      .Field("EvolveMoveName", &PressMoveInterrupter::EvolveMoveName)
      .Field("EvolveIdleName", &PressMoveInterrupter::EvolveIdleName)
      .Field("Boss", &PressMoveInterrupter::Boss)
      .Field("BossShowMinMax", &PressMoveInterrupter::BossShowMinMax)
      .Field("BossStartPoint", &PressMoveInterrupter::BossStartPoint)
      .Field("BossEndPoint", &PressMoveInterrupter::BossEndPoint)
      .Field("BossMoveSpeed", &PressMoveInterrupter::BossMoveSpeed)
      .Field("BossEase", &PressMoveInterrupter::BossEase)
      .Field("LookingTime", &PressMoveInterrupter::LookingTime)
      .Field("WithBossAnim", &PressMoveInterrupter::WithBossAnim)
      .Field("BossAnim", &PressMoveInterrupter::BossAnim)
      .Field("BossMoveName", &PressMoveInterrupter::BossMoveName)
      .Field("BossIdleName", &PressMoveInterrupter::BossIdleName)
      .Field("SOS", &PressMoveInterrupter::SOS)
      .Field("SOSLoopTimes", &PressMoveInterrupter::SOSLoopTimes)
      .Field("SOSLoopType", &PressMoveInterrupter::SOSLoopType)
      .Field("SOSDuration", &PressMoveInterrupter::SOSDuration)
      .Field("Failed", &PressMoveInterrupter::Failed)
      .Field("Tag", &PressMoveInterrupter::Tag)
      .Field("PressButton", &PressMoveInterrupter::PressButton)
      .Field("scal", &PressMoveInterrupter::scal)
      .Field("durationTime", &PressMoveInterrupter::durationTime)
      .Method("OnPointerDown", &PressMoveInterrupter::OnPointerDown)
      .Method("OnPointerUp", &PressMoveInterrupter::OnPointerUp)
      .Method("OnFailedClose", &PressMoveInterrupter::OnFailedClose);
}

}  // namespace ObelModel
