/*
 * Takes the offset between the object and the world point under the pointer once, in `Begin`, and
 * adds it again on later moves. The camera and the depth are kept from `Begin` too.
 */
#include "scenes/common/world_drag.h"

#include "scenes/common/transform_helper.h"

namespace ObelModel {

void WorldDrag::Begin(const PointerEvent& event, const Ref<Camera>& camera, Vector3 start) {
  _camera = camera;
  // Must be set before the next line, where `PointUnder` reads it. A camera at z -10 and a start
  // at z 2 give 12.
  _zDistanceToCamera = std::abs(start.z - camera->Owner().Position().z);
  _offsetToMouse = start - PointUnder(event);
}

void WorldDrag::Move(SceneObject& object, const PointerEvent& event) const {
  if (_camera) object.SetPosition(PointUnder(event) + _offsetToMouse);
}

void WorldDrag::MoveWithinBorder(SceneObject& object, const PointerEvent& event, Vector2 size) const {
  if (!_camera) return;
  const Vector3 wanted = PointUnder(event) + _offsetToMouse;
  object.SetLocalPosition(
      TransformHelper::CheckBorder(wanted, TransformHelper::SceneBorder(), size, object.LocalScale()));
}

Vector3 WorldDrag::PointUnder(const PointerEvent& event) const {
  return _camera->ScreenToWorldPoint({event.Position, _zDistanceToCamera});
}

}  // namespace ObelModel
