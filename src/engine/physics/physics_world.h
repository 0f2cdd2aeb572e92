#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/physics/box_collider.h"

class b2Body;
class b2World;

namespace Engine {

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

  /// Where the running body is to move in the next step.
  std::optional<Vector2>& Destination(const RigidBody& body);

  std::span<BoxCollider* const> Colliders() const { return _colliders; }

 private:
  /// Where an object is in the world and how it is turned and scaled, as far as the simulation can follow.
  struct Placement {
    Vector2 Position;
    /// Of the object's x axis, in radians.
    float Angle;
    /// The object's scale along its x and y axes; y is negative for a mirrored object.
    Vector2 Stretch;
  };

  /// A running body with what a step reads of it, so that the passes over all bodies do not read the behaviour. Kept
  /// small, since a pass reads them one after another and every byte more is more cache lines to fill.
  struct Mover {
    b2Body* Simulated;
    SceneObject* Object;
    /// Fitted along with the body while the object is at hand. The object's further colliders, which are rare, are
    /// fitted with the obstacles.
    BoxCollider* Shape = nullptr;
  };

  void Step();
  void Launch(Mover& mover, std::optional<Vector2> destination);
  static Placement Place(const SceneObject& object);
  static Placement Place(Vector2 position, const glm::mat2& axes);
  /// Spares making the matrix of an object that is neither turned nor below another.
  static Placement PlaceQuickly(const SceneObject& object);
  /// Puts the body where its object is, if somebody has moved or turned that.
  static void Follow(b2Body& body, const Placement& placement);
  /// Lets go of the collider's fixture if its box has changed, and gives the box if it needs one made.
  std::optional<BoxCollider::Shape> Refit(BoxCollider& collider, const Placement& placement);
  /// Hangs the box on `body`, or on an obstacle of its own without one.
  void Attach(BoxCollider& collider, const BoxCollider::Shape& shape, b2Body* body, const Placement& placement);
  /// The next step makes the collider's fixture anew.
  void Detach(BoxCollider& collider);
  /// The object's first body, if that runs: the one that its colliders' fixtures hang on.
  Mover* Carrier(const SceneObject& object);

  std::unique_ptr<b2World> _simulation;
  std::vector<Mover> _bodies;
  /// What `RigidBody::MoveTo` asked of each of `_bodies` since the last step. Apart, since the move behaviours write
  /// them in one pass over all bodies and a step reads them in another.
  std::vector<std::optional<Vector2>> _destinations;
  /// The behaviours of `_bodies`, in their order.
  std::vector<RigidBody*> _owners;
  std::vector<BoxCollider*> _colliders;
  /// The colliders that are no mover's `Shape`: obstacles, and the few that share a body with another.
  std::vector<BoxCollider*> _others;
  Subscription _steps;
};

}  // namespace Engine
