/*
 * Rotates, scales, shakes and moves scene objects with tweens that start when the object is
 * enabled or when the scene calls a method. Rotation, scale and the point-to-point moves first put
 * the object at its start value, then hand a tween to `Play`, which ends the one before. The
 * patrol instead chains single moves, each starting the next on completion.
 */
#include "scenes/effects/looping_tweens.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace ObelModel {

void ActiveRotationBehavior::OnEnabled() {
  // Each showing starts from `_from`, wherever the last turn was stopped, because the tween is
  // given only its target.
  Owner().SetRotation(_from);
  Play(Tweens::Rotate(Owner(), _to, _duration).WithEase(_ease).WithLoops(_loop, _loopType));
}

void ActiveRotationBehavior::Describe(TypeBuilder<ActiveRotationBehavior>& type) {
  type.Base<Behaviour>()
      .Field("_ease", &ActiveRotationBehavior::_ease)
      .Field("_from", &ActiveRotationBehavior::_from)
      .Field("_to", &ActiveRotationBehavior::_to)
      .Field("_duration", &ActiveRotationBehavior::_duration)
      .Field("_loop", &ActiveRotationBehavior::_loop)
      .Field("_loopType", &ActiveRotationBehavior::_loopType);
}

void ActiveScaleBehavior::OnCreated() {
  if (ResetScaleOnAwake) Owner().SetLocalScale(DefaultScale);
}

void ActiveScaleBehavior::OnEnabled() {
  // Hiding does not stop this tween, so an old one may still be running here; `Play` ends it in
  // the same call, before it can move the scale on from the default.
  Owner().SetLocalScale(DefaultScale);
  Play(Tweens::Scale(Owner(), TargetScale, Duration).WithEase(Ease).WithLoops(LoopTimes));
}

void ActiveScaleBehavior::Describe(TypeBuilder<ActiveScaleBehavior>& type) {
  type.Base<Behaviour>()
      .Field("ResetScaleOnAwake", &ActiveScaleBehavior::ResetScaleOnAwake)
      .Field("DefaultScale", &ActiveScaleBehavior::DefaultScale)
      .Field("TargetScale", &ActiveScaleBehavior::TargetScale)
      .Field("Duration", &ActiveScaleBehavior::Duration)
      .Field("LoopTimes", &ActiveScaleBehavior::LoopTimes)
      .Field("Ease", &ActiveScaleBehavior::Ease);
}

// Can also be called by the scene, which is the way to shake when `_autoPlay` is off. A second
// call replaces the running shake.
void ShakeBehavior::Shake() {
  Play(Tweens::Shake(Owner(), _strength, _duration, _vibrato).WithEase(_ease).WithLoops(_loopTimes, _loopType));
}

void ShakeBehavior::OnEnabled() {
  if (_autoPlay) Shake();
}

void ShakeBehavior::Describe(TypeBuilder<ShakeBehavior>& type) {
  type.Base<Behaviour>()
      .Field("_autoPlay", &ShakeBehavior::_autoPlay)
      .Field("_duration", &ShakeBehavior::_duration)
      .Field("_strength", &ShakeBehavior::_strength)
      .Field("_vibrato", &ShakeBehavior::_vibrato)
      .Field("_ease", &ShakeBehavior::_ease)
      .Field("_loopType", &ShakeBehavior::_loopType)
      .Field("_loopTimes", &ShakeBehavior::_loopTimes)
      .Method("Shake", &ShakeBehavior::Shake);
}

void MoveToBase::MoveFrom(const SceneObject& start) {
  Owner().SetPosition(start.Position());
  // The end position is read when the move begins, so `_endPos` has to be in place before the
  // object is shown.
  Play(Tweens::Move(Owner(), _endPos->Position(), _duration).WithEase(_ease).WithLoops(_loopTimes, _loopType));
}

void MoveToBase::Describe(TypeBuilder<MoveToBase>& type) {
  type.Base<Behaviour>()
      .Field("_endPos", &MoveToBase::_endPos)
      .Field("_loopTimes", &MoveToBase::_loopTimes)
      .Field("_loopType", &MoveToBase::_loopType)
      .Field("_ease", &MoveToBase::_ease)
      .Field("_duration", &MoveToBase::_duration);
}

// The fields common to both moves come from the `Describe` of `MoveToBase`; only the start point
// is added here.
void MoveToBehavior::Describe(TypeBuilder<MoveToBehavior>& type) {
  type.Base<MoveToBase>().Field("_startPos", &MoveToBehavior::_startPos);
}

void MoveToMutiBehavior::MoveNext() {
  // Ends the old move first, so that none is left over when no start point qualifies.
  Stop();
  for (const Ref<SceneObject>& start : _startPos) {
    // The order of the list decides: with the first point off and the next two on, the second is
    // taken. An empty list falls through to the hiding below.
    if (start->IsActiveSelf()) return MoveFrom(*start);
  }
  Owner().SetActive(false);
}

void MoveToMutiBehavior::Describe(TypeBuilder<MoveToMutiBehavior>& type) {
  type.Base<MoveToBase>()
      .Field("_startPos", &MoveToMutiBehavior::_startPos)
      .Method("MoveNext", &MoveToMutiBehavior::MoveNext);
}

Ref<SceneObject> WaypointPatrolBehavior::NextPoints() const {
  return At(_wayPoints, Random::Range(0, static_cast<int>(_wayPoints.size())));
}

void WaypointPatrolBehavior::MoveNext() {
  // Each leg takes `_duration` whatever its length, so distant waypoints are approached faster.
  // Drawing the present waypoint again makes a pause of that length. Looping one tween would
  // repeat the same leg, hence the new call on completion.
  Play(Tweens::Move(Owner(), NextPoints()->Position(), _duration)
           .WithEase(Easing::Linear)
           .OnComplete(Bind(this, &WaypointPatrolBehavior::MoveNext)));
}

void WaypointPatrolBehavior::Describe(TypeBuilder<WaypointPatrolBehavior>& type) {
  type.Base<Behaviour>()
      .Field("_wayPoints", &WaypointPatrolBehavior::_wayPoints)
      .Field("_duration", &WaypointPatrolBehavior::_duration)
      .Method("MoveNext", &WaypointPatrolBehavior::MoveNext);
}

// Two calls of `OnStep` cancel out: an x scale of 2 becomes -2 and then 2 again.
void MoveFlip::Describe(TypeBuilder<MoveFlip>& type) { type.Base<Behaviour>().Method("OnStep", &MoveFlip::OnStep); }

}  // namespace ObelModel
