/*
 * Turns the time spent in the current stage into a progress between the object's own pose and the
 * stage's pose, from which the transform and the opacity are mixed. The frame callback advances
 * the time and passes from the intro to the loop.
 */
#include "engine/ui/ui_animation.h"

#include <cmath>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void UiAnimationSetup::Describe(TypeBuilder<UiAnimationSetup>& type) {
  type.Field("Duration", &UiAnimationSetup::Duration)
      .Field("Ease", &UiAnimationSetup::Ease)
      .Field("Offset", &UiAnimationSetup::Offset)
      .Field("Scale", &UiAnimationSetup::Scale)
      .Field("Opacity", &UiAnimationSetup::Opacity);
}

void UiAnimation::Play(UiAnimationStage stage) {
  _stage = stage;
  _time = 0;
}

Matrix UiAnimation::Movement() const {
  const float progress = Progress();
  const Vector3 pivot = Owner().Position();
  const Vector3 movedPivot = Owner().TransformPoint(Vector3(Setup().Offset * progress, 0));
  const Vector3 scale(glm::mix(1.0f, Setup().Scale, progress));
  // Applied from right to left: the pivot goes to the origin, the picture is scaled, and the
  // result is put at the moved pivot. With a `Scale` of 2 at progress 0.5, a point 20 units from
  // the pivot ends up 30 from it.
  return glm::translate(glm::scale(glm::translate(Matrix(), movedPivot), scale), -pivot);
}

void UiAnimation::OnFrame() {
  _time += Clock::RealDelta();
  if (_stage == UiAnimationStage::Intro && _time >= Intro.Duration) Play(UiAnimationStage::Loop);
}

const UiAnimationSetup& UiAnimation::Setup() const {
  if (_stage == UiAnimationStage::Loop) return Loop;
  return _stage == UiAnimationStage::Intro ? Intro : Outro;
}

float UiAnimation::Progress() const {
  const UiAnimationSetup& setup = Setup();
  if (setup.Duration <= 0) return 0;
  const double ways = _time / setup.Duration;
  // The loop goes up and down: 1.25 ways give 0.75, and 2 ways are back at 0.
  const double share = _stage == UiAnimationStage::Loop ? 1 - std::abs(1 - std::fmod(ways, 2)) : std::min(ways, 1.0);
  const float eased = Eased(setup.Ease, static_cast<float>(share));
  // The intro runs backwards, to end at 0 where the loop begins.
  return _stage == UiAnimationStage::Intro ? 1 - eased : eased;
}

void UiAnimation::Describe(TypeBuilder<UiAnimation>& type) {
  type.Base<Behaviour>()
      .Field("Intro", &UiAnimation::Intro)
      .Field("Loop", &UiAnimation::Loop)
      .Field("Outro", &UiAnimation::Outro)
      .Property("Stage", &UiAnimation::Stage)
      .Method("Play", &UiAnimation::Play);
}

}  // namespace Engine
