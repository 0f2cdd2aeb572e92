#include "scenes/creatures/move_systems.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "scenes/common/transform_helper.h"

namespace ObelModel {
namespace {

constexpr float ArrivalDistance = 1.1f;

float Within(float radius) { return Random::Range(-radius, radius); }

}  // namespace

EvolveMoveSystem::EvolveMoveSystem(const Creature& creature)
    : _moveSpeed(creature.MoveSpeed),
      _rigidbody(creature.Body),
      _mover(creature.Mover),
      _moveTarget(creature.MoveTarget),
      _collider(creature.Collider),
      _moveRange(creature.MoveRange) {}

void EvolveMoveSystem::ForceMoveNext(bool /*isDrag*/) { MoveNextPosition(); }

void EvolveMoveSystem::Move() {
  // Depth is left out: the evolution states change it, and no step would close that gap.
  if (Dragged || glm::length(WayToTarget()) <= ArrivalDistance) {
    MoveNextPosition();
    Dragged = false;
  }
  const Vector2 step = Normalized(WayToTarget()) * _moveSpeed * _speedScale * Clock::PhysicsStep / 100.0f;
  _rigidbody->MoveTo(_rigidbody->Position() + step);
}

void EvolveMoveSystem::MoveNextPosition() {
  const Vector2 scale = glm::abs(_moveTarget->LocalScale());  // A mirrored creature is as wide as ever.
  _targetPosition =
      TransformHelper::CheckBorder(RandomPosition(), TransformHelper::SceneBorder(), _collider->Size, scale);
  MoveAction();
}

float EvolveMoveSystem::RandomRadius() const { return Random::Range(_moveRange.x, _moveRange.y); }

void EvolveMoveSystem::Face(bool isRight) const {
  Vector3 scale = _moveTarget->LocalScale();
  scale.x = isRight ? -std::abs(scale.x) : std::abs(scale.x);
  _moveTarget->SetLocalScale(scale);
}

NoneMoveSystem::NoneMoveSystem(const Creature& creature) : EvolveMoveSystem(creature) {
  _targetPosition = RandomPosition();
}

Vector3 NoneMoveSystem::RandomPosition() {
  const float radius = RandomRadius();
  return Object().LocalPosition() + Vector3{Within(radius), Within(radius), 0};
}

LookAtMoveSystem::~LookAtMoveSystem() { _tween.OnComplete(nullptr); }

void LookAtMoveSystem::Move() {
  // Its own flag rather than the tween's, whose state lies elsewhere and would be one more cache miss a step.
  if (!_isRotating) NoneMoveSystem::Move();
}

void LookAtMoveSystem::MoveAction() {
  const Vector2 way = WayToTarget();
  _tween.Kill();
  const Vector3 turn{0, 0, glm::degrees(std::atan2(way.y, way.x))};
  _tween = Tweens::Rotate(_moveTarget, turn, _lookAtTime).OnComplete([this] { _isRotating = false; });
  _isRotating = true;
}

FlipMoveSystem::FlipMoveSystem(const Creature& creature) : EvolveMoveSystem(creature) {
  _targetPosition = RandomPosition();
}

void FlipMoveSystem::Move() {
  EvolveMoveSystem::Move();
  MoveAction();
}

Vector3 FlipMoveSystem::RandomPosition() { return Object().LocalPosition() + Vector3(Within(RandomRadius()), 0, 0); }

CreepMoveSystem::CreepMoveSystem(const Creature& creature, float creepAngle, Vector2 idleTime, Vector2 moveTime,
                                 Ref<Animator> animator)
    : EvolveMoveSystem(creature), _idle{idleTime}, _walk{moveTime}, _evolve(std::move(animator)) {
  _targetPosition = RandomPosition();  // Level with the creature, since the cone is still closed.
  _creepAngle = creepAngle;
  _walk.Restart();
  _idle.Restart();
  _moving = Random::Range(0.0f, 1.0f) > 0.5f;
  _speedScale = _moving ? 0 : 1;  // The opposite of the phase, so that the first step tells the animator.
}

void CreepMoveSystem::ForceMoveNext(bool isDrag) {
  if (isDrag) {
    _idle = {_idle.Range};
    _walk.Restart();
    _moving = true;
  }
  EvolveMoveSystem::ForceMoveNext(isDrag);
}

void CreepMoveSystem::Move() {
  SetSpeedScale(_moving ? 1 : 0);
  if (_moving) MoveAction();

  Phase& phase = _moving ? _walk : _idle;
  phase.Elapsed += Clock::PhysicsStep;
  if (phase.Elapsed > phase.Length) {
    phase.Restart();
    _moving = !_moving;
  }
  if (_speedScale > 0) EvolveMoveSystem::Move();
}

void CreepMoveSystem::Phase::Restart() {
  Elapsed = 0;
  Length = Random::Range(Range.x, Range.y);
}

Vector3 CreepMoveSystem::RandomPosition() {
  const float sideways = Within(RandomRadius());
  const float upwards = Within(std::abs(sideways * std::tan(glm::radians(_creepAngle) / 2)));
  return Object().Position() + Vector3(sideways, upwards, 0);
}

void CreepMoveSystem::SetSpeedScale(float scale) {
  if (std::exchange(_speedScale, scale) != scale && _evolve) _evolve->SetParameter("SpeedScale", scale);
}

}  // namespace ObelModel
