/*
 * Works out a UI rectangle on demand from anchors, pivot and size delta, asking up the tree for
 * the parent's rectangle where it is needed. The anchored position is kept in the owner's
 * `_offset`, and changes here mark the owner's transform stale.
 */
#include "engine/scene/rect_transform.h"

#include "engine/scene/scene_object.h"

namespace Engine {

Vector2 RectTransform::AnchoredPosition() const { return Owner()._offset; }

void RectTransform::SetAnchoredPosition(Vector2 position) {
  Owner()._offset = Vector3(position, Owner()._offset.z);
  Owner().InvalidateTransform();
}

Rect RectTransform::LocalRect() const {
  // With a parent 200 wide, anchors at 0.25 and 0.75 and a size delta of 10, the width is 200 *
  // 0.5 + 10 = 110.
  const Vector2 size =
      _anchorMin == _anchorMax ? _sizeDelta : ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
  // The pivot is the local origin: a width of 110 with pivot 0.5 starts at x = -55.
  return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const Rect rect = LocalRect();
  const auto corner = [this](float x, float y) { return Owner().TransformPoint({x, y, 0}); };
  return {corner(rect.x, rect.y), corner(rect.x, rect.Max().y), corner(rect.Max().x, rect.Max().y),
          corner(rect.Max().x, rect.y)};
}

Rect RectTransform::ParentRect() const {
  const SceneObject* parent = Owner()._parent;
  return parent && parent->_rect ? parent->_rect->LocalRect() : Rect();
}

Vector2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  // Written without `Change`, because `SetAnchoredPosition` invalidates for both. Offsets 10 and
  // 50 with pivot 0.5 give a size delta of 40 and a position of 10 + 20 = 30.
  _sizeDelta = max - min;
  SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void RectTransform::Change(Vector2& setting, Vector2 value) {
  // Setting the same value again leaves the matrices as they are.
  if (std::exchange(setting, value) != value) Owner().InvalidateTransform();
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
  type.Base<Behaviour>()
      .Field("AnchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
      .Field("AnchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
      .Field("Pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
      .Field("SizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
      .Field("AnchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
      .Property("OffsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin)
      .Property("OffsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax)
      .Property("Size", &RectTransform::Size, &RectTransform::SetSize);
}

}  // namespace Engine
