#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "framework/model.h"

namespace ObelModel {

/// The motion of every drag in the world: the object keeps the offset from the pointer that it had at the beginning.
/// A behaviour holds one and passes its drag events on; until a drag has begun it moves nothing.
class WorldDrag {
 public:
  /// `start` is the object's position, in the coordinates in which it will be moved.
  void Begin(const PointerEvent& event, const Ref<Camera>& camera, Vector3 start);

  /// Sets the world position.
  void Move(SceneObject& object, const PointerEvent& event) const;
  /// Sets the local position, so that a box of `size` at the object's local scale stays inside the scene's border.
  void MoveWithinBorder(SceneObject& object, const PointerEvent& event, Vector2 size) const;

 private:
  Vector3 PointUnder(const PointerEvent& event) const;

  Ref<Camera> _camera;
  float _zDistanceToCamera = 0;
  Vector3 _offsetToMouse;
};

}  // namespace ObelModel
