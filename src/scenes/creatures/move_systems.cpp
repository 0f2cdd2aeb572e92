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

void EvolveMoveSystem::ForceMoveNext(bool /*isDrag*/) { MoveNextPosition(); }

void EvolveMoveSystem::Move() {
  // Depth is left out: the evolution states change it, and no step would close that gap.
  if (Dragged || glm::length(WayToTarget()) <= ArrivalDistance) {
    MoveNextPosition();
    Dragged = false;
  }
  const Vector2 step = Normalized(WayToTarget()) * _creature.MoveSpeed * _speedScale * Clock::PhysicsStep / 100.0f;
  _creature.Body->MoveTo(_creature.Body->Position() + step);
}

void EvolveMoveSystem::MoveNextPosition() {
  const Vector2 scale = glm::abs(_creature.MoveTarget->LocalScale());  // A mirrored creature is as wide as ever.
  _targetPosition =
      TransformHelper::CheckBorder(RandomPosition(), TransformHelper::SceneBorder(), _creature.Collider->Size, scale);
  MoveAction();
}

float EvolveMoveSystem::RandomRadius() const { return Random::Range(_creature.MoveRange.x, _creature.MoveRange.y); }

void EvolveMoveSystem::Face(bool isRight) const {
  Vector3 scale = _creature.MoveTarget->LocalScale();
  scale.x = isRight ? -std::abs(scale.x) : std::abs(scale.x);
  _creature.MoveTarget->SetLocalScale(scale);
}

NoneMoveSystem::NoneMoveSystem(Creature creature) : EvolveMoveSystem(std::move(creature)) {
  _targetPosition = RandomPosition();
}

Vector3 NoneMoveSystem::RandomPosition() {
  const float radius = RandomRadius();
  return _creature.Object->LocalPosition() + Vector3{Within(radius), Within(radius), 0};
}

void LookAtMoveSystem::Move() {
  if (!_tween.IsPlaying()) NoneMoveSystem::Move();
}

void LookAtMoveSystem::MoveAction() {
  const Vector2 way = WayToTarget();
  _tween.Kill();
  _tween = Tweens::Rotate(_creature.MoveTarget, {0, 0, glm::degrees(std::atan2(way.y, way.x))}, _lookAtTime);
}

FlipMoveSystem::FlipMoveSystem(Creature creature) : EvolveMoveSystem(std::move(creature)) {
  _targetPosition = RandomPosition();
}

void FlipMoveSystem::Move() {
  EvolveMoveSystem::Move();
  MoveAction();
}

Vector3 FlipMoveSystem::RandomPosition() {
  return _creature.Object->LocalPosition() + Vector3(Within(RandomRadius()), 0, 0);
}

CreepMoveSystem::CreepMoveSystem(Creature creature, float creepAngle, Vector2 idleTime, Vector2 moveTime,
                                 Ref<Animator> animator)
    : EvolveMoveSystem(std::move(creature)), _idle{idleTime}, _walk{moveTime}, _evolve(std::move(animator)) {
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
  return _creature.Object->Position() + Vector3(sideways, upwards, 0);
}

void CreepMoveSystem::SetSpeedScale(float scale) {
  if (std::exchange(_speedScale, scale) != scale && _evolve) _evolve->SetParameter("SpeedScale", scale);
}

}  // namespace ObelModel
