/*
 * Takes yes and no clicks and plays the reaction as a coroutine, which ends in a success of the
 * story step or in another try. `_currentTime` is the gate: an accepted click sets it to 0,
 * `OnFrame` counts it up again once the transition is over, and a click is accepted only when it
 * exceeds `_interval`.
 */
#include "scenes/story/story_selection.h"

#include "engine/core/waits.h"
#include "engine/tween/tweens.h"

namespace ObelModel {
namespace {

constexpr float ShakeStrength = 10;

}  // namespace

void StorySelection::OnFrame() {
  // Counts on at equality because a click needs strictly more. With `_interval` 2 and frames of
  // 0.5 s, the time stops at 2.5.
  if (!_isInTransition && _currentTime <= _interval) _currentTime += Clock::Delta();
}

void StorySelection::Answer(bool answer, const Ref<SceneObject>& button) {
  OnBtnClick(answer).Detach();
  // The tween takes seconds, so 500 ms becomes 0.5; without the cast the integer division would
  // give 0.
  if (answer != _rightAnswer)
    Tweens::Shake(button, {ShakeStrength, ShakeStrength, 0}, static_cast<float>(_shakeTime) / 1000);
}

Task<> StorySelection::OnBtnClick(bool answer) {
  if (_currentTime <= _interval) co_return;
  _currentTime = 0;
  _isInTransition = true;
  ZXX->SetLocalScale({});
  TBL->SetLocalScale({});

  if (answer == _rightAnswer) {
    // These run one after the other, so the step hears of the success only when the panel is gone.
    co_await Tweens::Scale(TBL, Vector3(1), _scaleTime).Wait();
    co_await Tweens::Scale(Owner(), {}, _scaleTime).Wait();
    Interrupter->OnOperateSucess();
  } else {
    // Not awaited, so the growth counts toward the time shown: with `_scaleTime` 0.3 and
    // `_shakeTime` 1000, the caption stands at full size for about 0.7 s.
    Tweens::Scale(ZXX, Vector3(1), _scaleTime);
    co_await Delay(Milliseconds(_shakeTime));
    Tweens::Scale(ZXX, {}, _scaleTime);
  }
  _isInTransition = false;
}

void StorySelection::Describe(TypeBuilder<StorySelection>& type) {
  type.Base<Behaviour>()
      .Field("Interrupter", &StorySelection::Interrupter)
      .Field("TBL", &StorySelection::TBL)
      .Field("ZXX", &StorySelection::ZXX)
      .Field("Y", &StorySelection::Y)
      .Field("N", &StorySelection::N)
      .Field("_rightAnswer", &StorySelection::_rightAnswer)
      .Field("_interval", &StorySelection::_interval)
      .Field("_scaleTime", &StorySelection::_scaleTime)
      .Field("_shakeTime", &StorySelection::_shakeTime)
      .Method("OnYClick", &StorySelection::OnYClick)
      .Method("OnNClick", &StorySelection::OnNClick);
}

}  // namespace ObelModel
