#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "scenes/effects/tween_behaviour.h"

// Behaviours that set their own object in motion whenever it is shown. Durations are seconds of game time.

namespace ObelModel {

/// Turns from one world rotation to another, the shorter way.
class ActiveRotationBehavior final : public TweenBehaviour {
 public:
  static void Describe(TypeBuilder<ActiveRotationBehavior>& type);

 private:
  void OnEnabled() override;

  Easing _ease = Easing::OutQuad;
  Vector3 _from;
  Vector3 _to;
  float _duration = 0;
  int _loop = 1;
  LoopMode _loopType = LoopMode::Restart;
};

/// Scales from `DefaultScale` to `TargetScale`, and goes on while the object is hidden.
class ActiveScaleBehavior final : public TweenBehaviour {
 public:
  bool ResetScaleOnAwake = false;
  Vector3 DefaultScale;
  Vector3 TargetScale{1, 1, 1};
  float Duration = 1;
  int LoopTimes = 1;
  Easing Ease = Easing::Linear;

  static void Describe(TypeBuilder<ActiveScaleBehavior>& type);

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override {}
};

/// Shakes the position; with its defaults, a slow endless bobbing.
class ShakeBehavior final : public TweenBehaviour {
 public:
  void Shake();

  static void Describe(TypeBuilder<ShakeBehavior>& type);

 private:
  void OnEnabled() override;

  bool _autoPlay = true;
  float _duration = 5;
  Vector3 _strength{0.2f, 0.2f, 0};
  int _vibrato = 1;
  Easing _ease = Easing::Linear;
  LoopMode _loopType = LoopMode::Yoyo;
  int _loopTimes = Tween::Endless;
};

/// Base of the moves from where one object is to where `_endPos` is.
class MoveToBase : public TweenBehaviour {
 public:
  static void Describe(TypeBuilder<MoveToBase>& type);

 protected:
  void MoveFrom(const SceneObject& start);

 private:
  Ref<SceneObject> _endPos;
  int _loopTimes = Tween::Endless;
  LoopMode _loopType = LoopMode::Restart;
  Easing _ease = Easing::Linear;
  float _duration = 2;
};

class MoveToBehavior final : public MoveToBase {
 public:
  static void Describe(TypeBuilder<MoveToBehavior>& type);

 private:
  void OnEnabled() override { MoveFrom(*_startPos); }

  Ref<SceneObject> _startPos;
};

class MoveToMutiBehavior final : public MoveToBase {
 public:
  /// Starts over from the first start point that is itself switched on, or hides the object when none is.
  void MoveNext();

  static void Describe(TypeBuilder<MoveToMutiBehavior>& type);

 private:
  void OnEnabled() override { MoveNext(); }

  std::vector<Ref<SceneObject>> _startPos;
};

/// Moves from one random waypoint to the next, without end.
class WaypointPatrolBehavior final : public TweenBehaviour {
 public:
  /// Any of the waypoints, the current one included.
  Ref<SceneObject> NextPoints() const;
  void MoveNext();

  static void Describe(TypeBuilder<WaypointPatrolBehavior>& type);

 private:
  void OnEnabled() override { MoveNext(); }

  std::vector<Ref<SceneObject>> _wayPoints;
  float _duration = 2;
};

/// Mirrors its object whenever the scene says that a move has turned round.
class MoveFlip final : public Behaviour {
 public:
  void OnStep() { Owner().SetLocalScale(Owner().LocalScale() * Vector3(-1, 1, 1)); }

  static void Describe(TypeBuilder<MoveFlip>& type);
};

}  // namespace ObelModel
