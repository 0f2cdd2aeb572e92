#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/event.h"

class b2Body;
class b2World;

namespace Engine {

class BoxCollider;
class RigidBody;
class SceneObject;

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
  /// A running body with what a step reads of it, kept here so that the passes over all bodies reach the simulation's
  /// body and the object without reading the behaviour, which would cost a cache miss each in a large scene.
  struct Mover {
    RigidBody* Body;
    b2Body* Simulated;
    SceneObject* Object;
  };

  void Step();
  void Launch(const Mover& mover);
  void Fit(BoxCollider& collider, const SceneObject& object);
  /// The next step makes the collider's fixture anew.
  void Detach(BoxCollider& collider);

  std::unique_ptr<b2World> _simulation;
  std::vector<Mover> _bodies;
  std::vector<BoxCollider*> _colliders;
  /// The objects of `_colliders`, in their order.
  std::vector<const SceneObject*> _colliderObjects;
  Subscription _steps;
};

}  // namespace Engine
