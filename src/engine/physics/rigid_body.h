#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// Lets the physics step move its object, so that its `BoxCollider` stops at obstacles and pushes other bodies aside.
/// There is no gravity, no momentum and no spin. Setting the object's position puts the body there outright.
class RigidBody final : public Behaviour {
 public:
  /// The x and y of the object's world position.
  Vector2 Position() const;
  /// Moves there during the next physics step, as far as other colliders allow.
  void MoveTo(Vector2 position);

  static void Describe(TypeBuilder<RigidBody>& type);

 private:
  friend class PhysicsWorld;

  void OnEnabled() override;
  void OnDisabled() override;

  /// The place among the physics world's bodies, while the body runs. The world keeps the move that is asked for,
  /// so that a step does not read the behaviour.
  size_t _mover = NoPlace;
  /// A move asked for while the body does not run, which it makes once it runs.
  std::optional<Vector2> _destination;
};

}  // namespace Engine
