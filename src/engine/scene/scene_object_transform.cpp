/*
 * Keeps an object's position, rotation and scale relative to its parent and derives world values
 * by walking up the parent chain. The setters store a local value and mark the cached matrix
 * stale; LocalToWorld rebuilds it when next asked. World orientation is composed from rotations
 * alone, without scale.
 */
#include <glm/gtx/euler_angles.hpp>

#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

glm::mat3 Orientation(Vector3 degrees) {
  // Zero angles give the exact identity, which Rotation and SetRotation test for to skip a lossy
  // trip through a matrix.
  if (degrees == Vector3()) return glm::mat3(1);
  const Vector3 radians = glm::radians(degrees);
  return glm::eulerAngleYXZ(radians.y, radians.x, radians.z);
}

Vector3 Degrees(const glm::mat3& orientation) {
  Vector3 radians;
  glm::extractEulerAngleYXZ(Matrix(orientation), radians.y, radians.x, radians.z);
  return glm::degrees(radians);
}

}  // namespace

Vector3 SceneObject::LocalPosition() const { return _rect ? _offset + Vector3(_rect->AnchorPoint(), 0) : _offset; }

void SceneObject::SetLocalPosition(Vector3 position) {
  // With a rect the offset counts from the anchor point: x = 12 with the anchor at 10 stores 2.
  _offset = _rect ? position - Vector3(_rect->AnchorPoint(), 0) : position;
  InvalidateTransform();
}

void SceneObject::SetLocalRotation(Vector3 degrees) {
  _rotation = degrees;
  InvalidateTransform();
}

void SceneObject::SetLocalScale(Vector3 scale) {
  _scale = scale;
  InvalidateTransform();
}

void SceneObject::SetPosition(Vector3 position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Vector3 SceneObject::Rotation() const {
  // Below an unturned parent the angles come back as set: a y of 270 stays 270, where extraction
  // would give -90.
  return _parent && _parent->WorldOrientation() != glm::mat3(1) ? Degrees(WorldOrientation()) : _rotation;
}

void SceneObject::SetRotation(Vector3 degrees) {
  const glm::mat3 above = _parent ? _parent->WorldOrientation() : glm::mat3(1);
  // The transpose of a rotation is its inverse, so this takes the parent's turn off the wanted
  // one.
  SetLocalRotation(above == glm::mat3(1) ? degrees : Degrees(glm::transpose(above) * Orientation(degrees)));
}

Vector3 SceneObject::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

glm::mat3 SceneObject::WorldOrientation() const {
  return _parent ? _parent->WorldOrientation() * Orientation(_rotation) : Orientation(_rotation);
}

const Matrix& SceneObject::LocalToWorld() const {
  if (_isTransformStale) {
    Matrix local(Orientation(_rotation));
    for (int axis = 0; axis < 3; ++axis) local[axis] *= _scale[axis];
    local[3] = Vector4(LocalPosition(), 1);
    if (_parent) {
      // Refreshes the parent first; InvalidateTransform relies on no fresh matrix lying below a
      // stale one.
      _localToWorld = _parent->LocalToWorld() * local;
      _parent->_hasFreshChildren = true;
    } else {
      _localToWorld = local;
    }
    _isTransformStale = false;
  }
  return _localToWorld;
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
  const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
  Vector3 local = glm::transpose(Orientation(_rotation)) * (inParent - LocalPosition());
  // A zero scale cannot be undone, so that axis yields 0 instead of dividing by zero.
  for (int axis = 0; axis < 3; ++axis) local[axis] = _scale[axis] != 0 ? local[axis] / _scale[axis] : 0;
  return local;
}

Vector3 SceneObject::TransformDirection(Vector3 local) const { return WorldOrientation() * local; }

void SceneObject::InvalidateTransform() {
  // A child's matrix is made from its parent's, so below a stale object all is stale already.
  if (std::exchange(_isTransformStale, true) || !std::exchange(_hasFreshChildren, false)) return;
  for (const auto& child : _children) child->InvalidateTransform();
}

}  // namespace Engine
