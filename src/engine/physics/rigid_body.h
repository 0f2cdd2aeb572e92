#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

class b2Body;

namespace Engine {

/// Lets the physics step move its object, so that its `BoxCollider` stops at obstacles and pushes other bodies aside.
/// There is no gravity, no momentum and no spin. Setting the object's position puts the body there outright.
class RigidBody final : public Behaviour {
 public:
  /// The x and y of the object's world position.
  Vector2 Position() const;
  /// Moves there during the next physics step, as far as other colliders allow.
  void MoveTo(Vector2 position) { _destination = position; }

  static void Describe(TypeBuilder<RigidBody>& type);

 private:
  friend class PhysicsWorld;

  void OnEnabled() override;
  void OnDisabled() override;

  b2Body* _body = nullptr;
  std::optional<Vector2> _destination;
};

}  // namespace Engine
