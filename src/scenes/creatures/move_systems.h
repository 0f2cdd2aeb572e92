#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "framework/model.h"

namespace ObelModel {

/// Walks a creature from one random target inside the scene's border to the next. The variants differ in where
/// they look for a target and in how the creature faces it.
class EvolveMoveSystem {
 public:
  struct Creature {
    Ref<SceneObject> Object;
    /// The visible child, which is turned or mirrored.
    Ref<SceneObject> MoveTarget;
    Ref<BoxCollider> Collider;
    Ref<RigidBody> Body;
    /// Hundredths of a unit a second, for each axis.
    Vector2 MoveSpeed;
    /// The least and the greatest radius within which a target is drawn.
    Vector2 MoveRange;
  };

  virtual ~EvolveMoveSystem() = default;

  /// Makes the next step draw a new target.
  bool Dragged = false;

  /// Draws a new target at once.
  virtual void ForceMoveNext(bool isDrag);
  /// One physics step.
  virtual void Move();

 protected:
  /// Each variant's constructor draws the first target, which may lie beyond the border.
  explicit EvolveMoveSystem(Creature creature) : _creature(std::move(creature)) {}

  virtual Vector3 RandomPosition() = 0;
  /// Reacts to the target.
  virtual void MoveAction() = 0;

  float RandomRadius() const;
  Vector2 WayToTarget() const { return _targetPosition - _creature.Object->LocalPosition(); }
  /// Creatures are drawn facing left.
  void Face(bool isRight) const;

  const Creature _creature;
  /// In the coordinates of the creature's parent.
  Vector3 _targetPosition;
  float _speedScale = 1;

 private:
  void MoveNextPosition();
};

/// Drifts in any direction without facing it.
class NoneMoveSystem : public EvolveMoveSystem {
 public:
  explicit NoneMoveSystem(Creature creature);

 private:
  Vector3 RandomPosition() final;
  void MoveAction() override {}
};

/// Stops to turn towards each new target.
class LookAtMoveSystem final : public NoneMoveSystem {
 public:
  LookAtMoveSystem(Creature creature, float lookAtTime)
      : NoneMoveSystem(std::move(creature)), _lookAtTime(lookAtTime) {}

  void Move() override;

 private:
  void MoveAction() override;

  float _lookAtTime;
  Tween _tween;
};

/// Swims left and right, mirrored to face the way.
class FlipMoveSystem final : public EvolveMoveSystem {
 public:
  explicit FlipMoveSystem(Creature creature);

  void Move() override;

 private:
  Vector3 RandomPosition() override;
  void MoveAction() override { Face(WayToTarget().x > 0); }
};

/// Creeps sideways within a cone and rests in between, telling its animator through the parameter "SpeedScale".
class CreepMoveSystem final : public EvolveMoveSystem {
 public:
  /// The cone's opening is in degrees; the two times are the least and the most seconds of a phase.
  CreepMoveSystem(Creature creature, float creepAngle, Vector2 idleTime, Vector2 moveTime, Ref<Animator> animator);

  /// A creature that was dragged sets off at once.
  void ForceMoveNext(bool isDrag) override;
  void Move() override;

 private:
  struct Phase {
    Vector2 Range;
    float Length = 0;
    float Elapsed = 0;

    void Restart();
  };

  Vector3 RandomPosition() override;
  void MoveAction() override { Face(WayToTarget().x >= 0); }
  void SetSpeedScale(float scale);

  float _creepAngle = 0;
  Phase _idle;
  Phase _walk;
  Ref<Animator> _evolve;
  bool _moving = false;
};

}  // namespace ObelModel
