#pragma once

#include <variant>

#include "scenes/creatures/move_systems.h"

namespace ObelModel {

class EvolveDrag;

enum class EvolveMoveType { None, LookAt, Flip, Creep };
OBEL_ENUM(EvolveMoveType, None, LookAt, Flip, Creep);

/// Lets a creature of the evolution scene wander while it is not dragged. Its object needs an `EvolveDrag`, a
/// `BoxCollider` and a `RigidBody`.
///
/// It starts on a cache line, so that a physics step reads no more lines of it than the fields that it reads fill.
class alignas(64) EvolveMove final : public Behaviour {
 public:
  bool CanMove = false;

 private:
  friend class EvolveDrag;

  /// `IsDraging` of `_drag`, which passes each change on, so that a physics step need not read the drag behaviour.
  bool _isHeld = false;

 public:
  /// Shows the creature and puts `CanMove` back to what the scene said.
  void Enable();
  /// Hides and stops the creature.
  void Disable();

  /// Draws a new target: at once, or with the next step.
  void ForceNextPosition(bool isDrag);
  void SetDragged(bool isDragged);

  static void Describe(TypeBuilder<EvolveMove>& type);

 private:
  void OnCreated() override;
  void OnPhysicsStep() override;
  EvolveMoveSystem* MakeMoveSystem(Animator& animator);
  /// Takes up the drag flag of the drag behaviour that set it, if that is the one that set-up found.
  void FollowDrag(const EvolveDrag& drag);

  // A physics step reads these of each creature, with `CanMove`, `_isHeld` and the system's first fields. The system
  // lives in the behaviour rather than in an allocation of its own, so that all of it lies together; `_moveSystem`
  // points into `_moveSystems` once set-up has made one, and is null before and after a failed set-up.
  EvolveMoveSystem* _moveSystem = nullptr;
  std::variant<std::monostate, NoneMoveSystem, LookAtMoveSystem, FlipMoveSystem, CreepMoveSystem> _moveSystems;

 public:
  /// The creature's visible child, which needs an `Animator`. Down here, after what a step reads.
  Ref<SceneObject> MoveTarget;

 private:
  Ref<EvolveDrag> _drag;
  EvolveMoveType _moveType = EvolveMoveType::None;
  /// Scenes may set it, but no rule counts how long a creature is stuck.
  int _maxSameCount = 3;
  /// The move systems explain these.
  Vector2 _moveSpeed{0.1f, 0.05f};
  Vector2 _moveRange;
  float _lookatTime = 0;
  float _creepAngle = 5;
  Vector2 _idleTime;
  Vector2 _moveTime;
  bool _originMoveSetting = false;
};

}  // namespace ObelModel
