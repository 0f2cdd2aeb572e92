#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/global.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
/// The solver cannot work with boxes below this area, nor with figures beyond this size.
constexpr float SmallestArea = 1e-4f;
constexpr float Reach = 1e6f;

b2Vec2 ToSimulation(Vector2 vector) { return {vector.x, vector.y}; }

bool IsInReach(Vector2 vector) { return glm::all(glm::lessThan(glm::abs(vector), Vector2(Reach))); }

/// Puts the body where its object is, if somebody has moved or turned that.
void Follow(b2Body& body, const SceneObject& object) {
  const Matrix& placement = object.LocalToWorld();
  const Vector2 position = placement[3];
  const float angle = std::atan2(placement[0].y, placement[0].x);
  if (!IsInReach(position) || std::isnan(angle)) return;
  if (body.GetPosition() != ToSimulation(position) || body.GetAngle() != angle) {
    body.SetTransform(ToSimulation(position), angle);
  }
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() { return Global<PhysicsWorld>::Get(); }

PhysicsWorld::PhysicsWorld()
    : _simulation(std::make_unique<b2World>(b2Vec2_zero)),
      _steps(FrameLoop::Subscribe(FramePhase::Physics, [this] { Step(); })) {
  // A slow walk is below the speed at which a body would be put to sleep.
  _simulation->SetAllowSleeping(false);
  // Bodies are moved by their velocity alone, so there are never forces to clear.
  _simulation->SetAutoClearForces(false);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(RigidBody& body) {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.fixedRotation = true;
  body._body = _simulation->CreateBody(&definition);
  body.Owner().ForEachBehaviour<BoxCollider>([this](BoxCollider& collider) { Detach(collider); });
  _bodies.push_back({&body, body._body, &body.Owner()});
}

void PhysicsWorld::Remove(RigidBody& body) {
  body.Owner().ForEachBehaviour<BoxCollider>([this](BoxCollider& collider) { Detach(collider); });
  _simulation->DestroyBody(std::exchange(body._body, nullptr));
  std::erase_if(_bodies, [&](const Mover& mover) { return mover.Body == &body; });
}

void PhysicsWorld::Add(BoxCollider& collider) {
  _colliders.push_back(&collider);
  _colliderObjects.push_back(&collider.Owner());
}

void PhysicsWorld::Remove(BoxCollider& collider) {
  Detach(collider);
  const auto found = std::ranges::find(_colliders, &collider);
  if (found == _colliders.end()) return;
  _colliderObjects.erase(_colliderObjects.begin() + (found - _colliders.begin()));
  _colliders.erase(found);
}

void PhysicsWorld::Step() {
  if (_bodies.empty()) return;
  for (const Mover& mover : _bodies) Launch(mover);
  for (size_t i = 0; i < _colliders.size(); ++i) Fit(*_colliders[i], *_colliderObjects[i]);

  // Continuous collision only keeps a body from passing through an obstacle, since no body is a bullet. Without one,
  // its pass over every body and contact would find nothing to do.
  _simulation->SetContinuousPhysics(_simulation->GetBodyCount() > static_cast<int>(_bodies.size()));
  _simulation->Step(Clock::PhysicsStep, VelocityIterations, PositionIterations);

  for (const Mover& mover : _bodies) {
    const Vector3 before = mover.Object->Position();
    const Vector3 after(mover.Simulated->GetPosition().x, mover.Simulated->GetPosition().y, before.z);
    if (after != before && IsInReach(before)) mover.Object->SetPosition(after);
  }
}

void PhysicsWorld::Launch(const Mover& mover) {
  Follow(*mover.Simulated, *mover.Object);
  const Vector2 position = mover.Object->Position();
  const Vector2 way = std::exchange(mover.Body->_destination, std::nullopt).value_or(position) - position;
  mover.Simulated->SetLinearVelocity(ToSimulation(IsInReach(way) ? way / Clock::PhysicsStep : Vector2()));
}

void PhysicsWorld::Fit(BoxCollider& collider, const SceneObject& object) {
  const glm::mat2 axes(object.LocalToWorld());
  // The body takes the direction of the x axis, so a mirrored object has its y axis reversed.
  const Vector2 scale(glm::length(axes[0]), std::copysign(glm::length(axes[1]), glm::determinant(axes)));
  const BoxCollider::Shape shape{glm::abs(collider.Size * scale) / 2.0f, collider.Offset * scale};
  const float area = 4 * shape.HalfSize.x * shape.HalfSize.y;
  const bool isSolid =
      !collider.IsTrigger && area > SmallestArea && IsInReach(shape.HalfSize) && IsInReach(shape.Center);

  if (!isSolid || shape != collider._shape) Detach(collider);
  if (collider._obstacle) Follow(*collider._obstacle, object);
  if (!isSolid || collider._fixture) return;

  const Ref<RigidBody> rigid = object.GetBehaviour<RigidBody>();
  b2Body* body = rigid ? rigid->_body : nullptr;
  if (!body) {
    const b2BodyDef fixed;
    body = collider._obstacle = _simulation->CreateBody(&fixed);
    Follow(*body, object);
  }
  b2PolygonShape box;
  box.SetAsBox(shape.HalfSize.x, shape.HalfSize.y, ToSimulation(shape.Center), 0);
  collider._shape = shape;
  collider._fixture = body->CreateFixture(&box, 1 / area);  // All bodies weigh the same.
  collider._fixture->SetFriction(0);
}

void PhysicsWorld::Detach(BoxCollider& collider) {
  if (b2Fixture* fixture = std::exchange(collider._fixture, nullptr)) fixture->GetBody()->DestroyFixture(fixture);
  if (b2Body* obstacle = std::exchange(collider._obstacle, nullptr)) _simulation->DestroyBody(obstacle);
}

}  // namespace Engine
