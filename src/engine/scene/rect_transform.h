#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// Makes its object a UI rectangle that is placed and sized relative to its parent's rectangle. An object has at
/// most one. Anchors and the pivot are fractions of a rectangle, (0, 0) being its lower left corner; the pivot is
/// the object's position.
class RectTransform final : public Behaviour {
 public:
  Vector2 AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 anchor) { Change(_anchorMin, anchor); }
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 anchor) { Change(_anchorMax, anchor); }
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 pivot) { Change(_pivot, pivot); }
  /// How much larger the rectangle is than the area between its anchors.
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 size) { Change(_sizeDelta, size); }
  /// The pivot's offset from the corresponding point between the anchors.
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);

  /// The lower left corner's offset from the lower anchor, and the upper right corner's from the upper.
  Vector2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
  void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
  Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
  void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }

  Vector2 Size() const { return LocalRect().Size(); }
  /// Sets the actual size, whatever the anchors are.
  void SetSize(Vector2 size) { SetSizeDelta(_sizeDelta + size - Size()); }
  /// The rectangle in the object's own coordinates.
  Rect LocalRect() const;
  /// Lower left, upper left, upper right, lower right.
  std::array<Vector3, 4> WorldCorners() const;

  static void Describe(TypeBuilder<RectTransform>& type);

 private:
  friend class SceneObject;

  Rect ParentRect() const;
  Vector2 AnchorPoint() const;
  void SetOffsets(Vector2 min, Vector2 max);
  void Change(Vector2& setting, Vector2 value);

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{100, 100};
};

}  // namespace Engine
