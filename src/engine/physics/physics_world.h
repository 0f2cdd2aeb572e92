#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/event.h"

class b2World;

namespace Engine {

class BoxCollider;
class RigidBody;

/// The simulation behind the running rigid bodies and colliders, which list themselves here. Each step reads their
/// objects' transforms, resolves the moves that were asked for, and writes the bodies' positions back.
class PhysicsWorld {
 public:
  static PhysicsWorld& Get();
  PhysicsWorld();
  ~PhysicsWorld();

  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  void Add(BoxCollider& collider);
  void Remove(BoxCollider& collider);

  std::span<BoxCollider* const> Colliders() const { return _colliders; }

 private:
  void Step();
  void Launch(RigidBody& body);
  void Fit(BoxCollider& collider);
  /// The next step makes the collider's fixture anew.
  void Detach(BoxCollider& collider);

  std::unique_ptr<b2World> _simulation;
  std::vector<RigidBody*> _bodies;
  std::vector<BoxCollider*> _colliders;
  Subscription _steps;
};

}  // namespace Engine
