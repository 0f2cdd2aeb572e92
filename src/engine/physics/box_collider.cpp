/*
 * Tests points against a box, and lists the collider with the physics world for as long as it is
 * enabled.
 */
#include "engine/physics/box_collider.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace Engine {

bool BoxCollider::Contains(Vector2 worldPoint) const {
  const glm::mat2 axes(Owner().LocalToWorld());
  // A zero scale leaves the matrix without an inverse.
  if (glm::determinant(axes) == 0) return false;
  const Vector2 local = glm::inverse(axes) * (worldPoint - Vector2(Owner().Position()));
  // The edge counts as inside: with Size (1, 1) and no offset, a local x of 0.5 still hits.
  return glm::all(glm::lessThanEqual(glm::abs(local - Offset), Size / 2.0f));
}

std::span<BoxCollider* const> BoxCollider::Running() { return PhysicsWorld::Get().Colliders(); }

void BoxCollider::OnEnabled() { PhysicsWorld::Get().Add(*this); }

void BoxCollider::OnDisabled() { PhysicsWorld::Get().Remove(*this); }

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
  type.Base<Behaviour>()
      .Field("Size", &BoxCollider::Size)
      .Field("Offset", &BoxCollider::Offset)
      .Field("IsTrigger", &BoxCollider::IsTrigger);
}

}  // namespace Engine
