#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/scene/wired_event.h"
#include "engine/ui/pointer/pointer_event.h"

namespace Engine {

/// Lets the player drag and fling a content rectangle within a viewport. It moves in real time, whatever the time
/// scale is. Give the viewport a `Clipper` to hide what is outside it.
class ScrollView : public Behaviour, public DragHandler {
 public:
  /// A child of the viewport.
  Ref<RectTransform> Content;
  bool ScrollsHorizontally = true;
  bool ScrollsVertically = true;
  /// The content can be pulled past its ends, and springs back.
  bool IsElastic = true;
  /// The content glides on after a drag.
  bool HasInertia = true;
  /// Raised with the `NormalizedPosition` late in each frame in which the content has moved.
  WiredEvent<Vector2> OnValueChanged;

  /// The rectangle of the content's parent.
  Ref<RectTransform> Viewport() const { return Content->Owner().Parent()->GetRect(); }
  /// (0, 0) when the content's lower left corner is in view, (1, 1) when its upper right corner is.
  Vector2 NormalizedPosition() const;
  /// In the viewport's units a second.
  Vector2 Velocity() const { return _velocity; }
  void SetVelocity(Vector2 velocity) { _velocity = velocity; }

  void OnGrabbed(const PointerEvent& /*event*/) override { _velocity = {}; }
  /// A child that takes drags for itself may pass on those it does not want.
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  static void Describe(TypeBuilder<ScrollView>& type);

 protected:
  /// For a subclass that moves the content itself: a drag in progress goes on from the new place.
  void ShiftDragStart(Vector2 shift) { _contentAtDragStart += shift; }

  void OnDisabled() override;
  void OnLateFrame() override;

 private:
  /// The anchored positions at which the content covers the viewport.
  Rect Range() const;
  /// 1 for an axis that scrolls, 0 for one that does not.
  Vector2 Axes() const { return {ScrollsHorizontally, ScrollsVertically}; }
  void Glide(float seconds);

  Vector2 _velocity;
  Vector2 _reportedPosition;
  bool _isDragging = false;
  Vector2 _contentAtDragStart;
  /// In the viewport's coordinates.
  Vector2 _pointerAtDragStart;
  Vector2 _pointer;
  Vector2 _pointerAtLastFrame;
};

}  // namespace Engine
