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
  body._mover = _bodies.size();
  Mover& mover =
      _bodies.emplace_back(Mover{.Simulated = _simulation->CreateBody(&definition), .Object = &body.Owner()});
  _destinations.push_back(std::exchange(body._destination, std::nullopt));
  _owners.push_back(&body);
  body.Owner().ForEachBehaviour<BoxCollider>([this](BoxCollider& collider) { Detach(collider); });
  if (Carrier(body.Owner()) != &mover) return;
  body.Owner().ForEachBehaviour<BoxCollider>([&](BoxCollider& collider) {
    if (!mover.Shape && std::erase(_others, &collider)) mover.Shape = &collider;
  });
}

void PhysicsWorld::Remove(RigidBody& body) {
  body.Owner().ForEachBehaviour<BoxCollider>([this](BoxCollider& collider) { Detach(collider); });
  const size_t slot = std::exchange(body._mover, NoPlace);
  if (BoxCollider* shape = _bodies[slot].Shape) _others.push_back(shape);
  // A move that was asked for and not made waits until the body runs again.
  body._destination = _destinations[slot];
  _simulation->DestroyBody(_bodies[slot].Simulated);

  if (slot != _bodies.size() - 1) {
    _bodies[slot] = _bodies.back();
    _destinations[slot] = _destinations.back();
    _owners[slot] = _owners.back();
    _owners[slot]->_mover = slot;
  }
  _bodies.pop_back();
  _destinations.pop_back();
  _owners.pop_back();
}

void PhysicsWorld::Add(BoxCollider& collider) {
  _colliders.push_back(&collider);
  Mover* carrier = Carrier(collider.Owner());
  if (carrier && !carrier->Shape) {
    carrier->Shape = &collider;
  } else {
    _others.push_back(&collider);
  }
}

void PhysicsWorld::Remove(BoxCollider& collider) {
  Detach(collider);
  if (!std::erase(_colliders, &collider)) return;
  Mover* carrier = Carrier(collider.Owner());
  if (carrier && carrier->Shape == &collider) {
    carrier->Shape = nullptr;
  } else {
    std::erase(_others, &collider);
  }
}

std::optional<Vector2>& PhysicsWorld::Destination(const RigidBody& body) { return _destinations.at(body._mover); }

void PhysicsWorld::Step() {
  if (_bodies.empty()) return;
  for (size_t i = 0; i < _bodies.size(); ++i) Launch(_bodies[i], std::exchange(_destinations[i], std::nullopt));
  for (BoxCollider* collider : _others) {
    const Placement placement = Place(collider->Owner());
    if (const auto shape = Refit(*collider, placement)) {
      const Mover* carrier = Carrier(collider->Owner());
      Attach(*collider, *shape, carrier ? carrier->Simulated : nullptr, placement);
    }
  }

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

void PhysicsWorld::Launch(Mover& mover, std::optional<Vector2> destination) {
  const Placement placement = PlaceQuickly(*mover.Object);
  Follow(*mover.Simulated, placement);
  if (mover.Shape) {
    if (const auto shape = Refit(*mover.Shape, placement)) Attach(*mover.Shape, *shape, mover.Simulated, placement);
  }
  const Vector2 way = destination.value_or(placement.Position) - placement.Position;
  mover.Simulated->SetLinearVelocity(ToSimulation(IsInReach(way) ? way / Clock::PhysicsStep : Vector2()));
}

PhysicsWorld::Placement PhysicsWorld::Place(const SceneObject& object) {
  const Matrix& matrix = object.LocalToWorld();
  return Place(matrix[3], glm::mat2(matrix));
}

PhysicsWorld::Placement PhysicsWorld::PlaceQuickly(const SceneObject& object) {
  // The step before moved the object, so its matrix is stale, and making it anew would write two more cache lines of
  // every body's object. An unturned root's axes are its scale, and its position is its local one.
  const Vector3 scale = object.LocalScale();
  if (object.Parent() || object.LocalRotation() != Vector3()) return Place(object);
  glm::mat2 axes(1);
  axes[0] *= scale.x;
  axes[1] *= scale.y;
  return Place(object.Position(), axes);
}

PhysicsWorld::Placement PhysicsWorld::Place(Vector2 position, const glm::mat2& axes) {
  // The body takes the direction of the x axis, so a mirrored object has its y axis reversed.
  return {.Position = position,
          .Angle = std::atan2(axes[0].y, axes[0].x),
          .Stretch = {glm::length(axes[0]), std::copysign(glm::length(axes[1]), glm::determinant(axes))}};
}

void PhysicsWorld::Follow(b2Body& body, const Placement& placement) {
  if (!IsInReach(placement.Position) || std::isnan(placement.Angle)) return;
  if (body.GetPosition() != ToSimulation(placement.Position) || body.GetAngle() != placement.Angle) {
    body.SetTransform(ToSimulation(placement.Position), placement.Angle);
  }
}

std::optional<BoxCollider::Shape> PhysicsWorld::Refit(BoxCollider& collider, const Placement& placement) {
  const BoxCollider::Shape shape{glm::abs(collider.Size * placement.Stretch) / 2.0f,
                                 collider.Offset * placement.Stretch};
  const float area = 4 * shape.HalfSize.x * shape.HalfSize.y;
  const bool isSolid =
      !collider.IsTrigger && area > SmallestArea && IsInReach(shape.HalfSize) && IsInReach(shape.Center);

  if (!isSolid || shape != collider._shape) Detach(collider);
  if (collider._obstacle) Follow(*collider._obstacle, placement);
  if (!isSolid || collider._fixture) return std::nullopt;
  return shape;
}

void PhysicsWorld::Attach(BoxCollider& collider, const BoxCollider::Shape& shape, b2Body* body,
                          const Placement& placement) {
  if (!body) {
    const b2BodyDef fixed;
    body = collider._obstacle = _simulation->CreateBody(&fixed);
    Follow(*body, placement);
  }
  b2PolygonShape box;
  box.SetAsBox(shape.HalfSize.x, shape.HalfSize.y, ToSimulation(shape.Center), 0);
  collider._shape = shape;
  collider._fixture = body->CreateFixture(&box, 1 / (4 * shape.HalfSize.x * shape.HalfSize.y));  // All weigh the same.
  collider._fixture->SetFriction(0);
}

void PhysicsWorld::Detach(BoxCollider& collider) {
  if (b2Fixture* fixture = std::exchange(collider._fixture, nullptr)) fixture->GetBody()->DestroyFixture(fixture);
  if (b2Body* obstacle = std::exchange(collider._obstacle, nullptr)) _simulation->DestroyBody(obstacle);
}

PhysicsWorld::Mover* PhysicsWorld::Carrier(const SceneObject& object) {
  const Ref<RigidBody> body = object.GetBehaviour<RigidBody>();
  return body && body->_mover != NoPlace ? &_bodies[body->_mover] : nullptr;
}

}  // namespace Engine

// The physics library reads the system clock seven times for each island of every step, only to fill a profile that
// nothing here reads; a body that touches no other is an island of its own, so a crowd that walks apart pays for it
// once a body: a fifth of a frame of 2,000 wandering creatures. Calls to the timer go through the dynamic linker, which
// binds them to the program's definitions before the library's, so these take the place of its own. The physics tests
// check that the library's step still calls them.
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0; }
