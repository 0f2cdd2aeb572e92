#include "scenes/creatures/evolve_move.h"

#include "engine/core/text.h"
#include "scenes/creatures/evolve_drag.h"

namespace ObelModel {

void EvolveMove::OnCreated() {
  _drag = *Owner().GetBehaviour<EvolveDrag>();
  _isHeld = _drag->IsDraging();
  _originMoveSetting = CanMove;
  Animator& animator = *MoveTarget->GetBehaviour<Animator>();
  animator.KeepsStateWhileDisabled = true;
  _moveSystem = MakeMoveSystem(animator);
}

EvolveMoveSystem* EvolveMove::MakeMoveSystem(Animator& animator) {
  const EvolveMoveSystem::Creature creature{.Mover = *this,
                                            .MoveTarget = MoveTarget,
                                            .Collider = *Owner().GetBehaviour<BoxCollider>(),
                                            .Body = *Owner().GetBehaviour<RigidBody>(),
                                            .MoveSpeed = _moveSpeed,
                                            .MoveRange = _moveRange};
  switch (_moveType) {
    case EvolveMoveType::None: return &_moveSystems.emplace<NoneMoveSystem>(creature);
    case EvolveMoveType::LookAt: return &_moveSystems.emplace<LookAtMoveSystem>(creature, _lookatTime);
    case EvolveMoveType::Flip: return &_moveSystems.emplace<FlipMoveSystem>(creature);
    case EvolveMoveType::Creep:
      return &_moveSystems.emplace<CreepMoveSystem>(creature, _creepAngle, _idleTime, _moveTime, animator);
  }
  throw ArgumentOutOfRangeError(Format("There is no move type {0}.", _moveType));
}

void EvolveMove::FollowDrag(const EvolveDrag& drag) {
  if (_drag.Get() == &drag) _isHeld = drag.IsDraging();
}

void EvolveMove::OnPhysicsStep() {
  if (CanMove && _moveSystem && !_isHeld) _moveSystem->Move();
}

void EvolveMove::Enable() {
  MoveTarget->SetActive(true);
  CanMove = _originMoveSetting;
}

void EvolveMove::Disable() {
  MoveTarget->SetActive(false);
  CanMove = false;
}

void EvolveMove::ForceNextPosition(bool isDrag) {
  if (_moveSystem) _moveSystem->ForceMoveNext(isDrag);
  SetDragged(false);
}

void EvolveMove::SetDragged(bool isDragged) {
  if (_moveSystem) _moveSystem->Dragged = isDragged;
}

void EvolveMove::Describe(TypeBuilder<EvolveMove>& type) {
  type.Base<Behaviour>()
      .Field("MoveTarget", &EvolveMove::MoveTarget)
      .Field("CanMove", &EvolveMove::CanMove)
      .Field("_moveType", &EvolveMove::_moveType)
      .Field("_maxSameCount", &EvolveMove::_maxSameCount)
      .Field("_moveSpeed", &EvolveMove::_moveSpeed)
      .Field("_moveRange", &EvolveMove::_moveRange)
      .Field("_lookatTime", &EvolveMove::_lookatTime)
      .Field("_creepAngle", &EvolveMove::_creepAngle)
      .Field("_idleTime", &EvolveMove::_idleTime)
      .Field("_moveTime", &EvolveMove::_moveTime)
      .Method("Enable", &EvolveMove::Enable)
      .Method("Disable", &EvolveMove::Disable)
      .Method("ForceNextPosition", &EvolveMove::ForceNextPosition);
}

}  // namespace ObelModel
