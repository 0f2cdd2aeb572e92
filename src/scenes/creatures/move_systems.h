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
///
/// A system lives inside the creature's move behaviour, which it reaches for the creature's own object; it can be
/// neither copied nor moved.
class EvolveMoveSystem {
 public:
  struct Creature {
    /// The behaviour that holds the system; its owner is the creature's object.
    const Behaviour& Mover;
    /// The visible child, which is turned or mirrored.
    Ref<SceneObject> MoveTarget;
    Ref<BoxCollider> Collider;
    Ref<RigidBody> Body;
    /// Hundredths of a unit a second, for each axis.
    Vector2 MoveSpeed;
    /// The least and the greatest radius within which a target is drawn.
    Vector2 MoveRange;
  };

  EvolveMoveSystem(const EvolveMoveSystem&) = delete;
  EvolveMoveSystem& operator=(const EvolveMoveSystem&) = delete;
  virtual ~EvolveMoveSystem() = default;

  /// Makes the next step draw a new target.
  bool Dragged = false;

  /// Draws a new target at once.
  virtual void ForceMoveNext(bool isDrag);
  /// One physics step.
  virtual void Move();

 protected:
  /// Each variant's constructor draws the first target, which may lie beyond the border.
  explicit EvolveMoveSystem(const Creature& creature);

  virtual Vector3 RandomPosition() = 0;
  /// Reacts to the target.
  virtual void MoveAction() = 0;

  /// Throws `NullReferenceError` once the move behaviour is destroyed.
  SceneObject& Object() const { return _mover.Owner(); }
  float RandomRadius() const;
  Vector2 WayToTarget() const { return _targetPosition - Object().LocalPosition(); }
  /// Creatures are drawn facing left.
  void Face(bool isRight) const;

  // What a step reads comes first, next to `Dragged`. With thousands of creatures each further cache line that a step
  // touches is a miss for every one of them, and the variants' own fields follow these.
  float _speedScale = 1;
  /// In the coordinates of the creature's parent.
  Vector3 _targetPosition;
  const Vector2 _moveSpeed;
  const Ref<RigidBody> _rigidbody;
  const Behaviour& _mover;
  /// Read by the variants that face their way.
  const Ref<SceneObject> _moveTarget;
  const Ref<BoxCollider> _collider;
  const Vector2 _moveRange;

 private:
  void MoveNextPosition();
};

/// Drifts in any direction without facing it.
class NoneMoveSystem : public EvolveMoveSystem {
 public:
  explicit NoneMoveSystem(const Creature& creature);

 private:
  Vector3 RandomPosition() final;
  void MoveAction() override {}
};

/// Stops to turn towards each new target.
class LookAtMoveSystem final : public NoneMoveSystem {
 public:
  LookAtMoveSystem(const Creature& creature, float lookAtTime) : NoneMoveSystem(creature), _lookAtTime(lookAtTime) {}
  /// A turn goes on without its creature, but no longer tells it that it has ended.
  ~LookAtMoveSystem() override;

  void Move() override;

 private:
  void MoveAction() override;

  /// Only a completed turn clears it: one that was stopped for the next leaves it set until that one completes.
  bool _isRotating = false;
  float _lookAtTime;
  Tween _tween;
};

/// Swims left and right, mirrored to face the way.
class FlipMoveSystem final : public EvolveMoveSystem {
 public:
  explicit FlipMoveSystem(const Creature& creature);

  void Move() override;

 private:
  Vector3 RandomPosition() override;
  void MoveAction() override { Face(WayToTarget().x > 0); }
};

/// Creeps sideways within a cone and rests in between, telling its animator through the parameter "SpeedScale".
class CreepMoveSystem final : public EvolveMoveSystem {
 public:
  /// The cone's opening is in degrees; the two times are the least and the most seconds of a phase.
  CreepMoveSystem(const Creature& creature, float creepAngle, Vector2 idleTime, Vector2 moveTime,
                  Ref<Animator> animator);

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

  // A step reads the phases and not the rest.
  bool _moving = false;
  Phase _idle;
  Phase _walk;
  float _creepAngle = 0;
  Ref<Animator> _evolve;
};

}  // namespace ObelModel
