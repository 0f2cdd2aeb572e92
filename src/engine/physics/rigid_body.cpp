/*
 * Hands a body's moves to the physics world, which lists the body between `OnEnabled` and
 * `OnDisabled`.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace Engine {

Vector2 RigidBody::Position() const { return Owner().Position(); }

// A body in the world writes the world's entry; otherwise the request waits in `_destination`,
// where a later one replaces it.
void RigidBody::MoveTo(Vector2 position) {
  (_mover != NoPlace ? PhysicsWorld::Get().Destination(*this) : _destination) = position;
}

void RigidBody::OnEnabled() { PhysicsWorld::Get().Add(*this); }

void RigidBody::OnDisabled() { PhysicsWorld::Get().Remove(*this); }

void RigidBody::Describe(TypeBuilder<RigidBody>& type) {
  type.Base<Behaviour>().Property("Position", &RigidBody::Position).Method("MoveTo", &RigidBody::MoveTo);
}

}  // namespace Engine
