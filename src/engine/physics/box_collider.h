#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

class b2Body;
class b2Fixture;

namespace Engine {

/// A box in its object's plane that the pointer can hit. With a `RigidBody` on the same object it is that body's
/// shape; without one it is an obstacle. Disabling it takes it out of both.
class BoxCollider final : public Behaviour {
 public:
  /// In the object's own units.
  Vector2 Size{1, 1};
  Vector2 Offset;
  /// A trigger is hit by the pointer but blocks nothing.
  bool IsTrigger = false;

  /// Whether the box covers a point of the world, seen along z. A box that is scaled to nothing covers none.
  bool Contains(Vector2 worldPoint) const;

  /// The colliders that run, in no particular order. Valid until one is enabled or disabled.
  static std::span<BoxCollider* const> Running();

  static void Describe(TypeBuilder<BoxCollider>& type);

 private:
  friend class PhysicsWorld;

  /// The box in world units, relative to its body.
  struct Shape {
    Vector2 HalfSize;
    Vector2 Center;

    bool operator==(const Shape&) const = default;
  };

  void OnEnabled() override;
  void OnDisabled() override;

  // Next to the fields above, since each step reads them all to see whether the box has changed.
  Shape _shape;
  /// The simulation's side, which exists only while there are rigid bodies. Without one of its own object to hang
  /// on, the fixture hangs on `_obstacle`.
  b2Fixture* _fixture = nullptr;
  b2Body* _obstacle = nullptr;
};

}  // namespace Engine
