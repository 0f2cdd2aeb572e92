#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/pointer/pointer_event.h"
#include "framework/model.h"

namespace ObelModel {

/// Base of the cards in a list that scrolls sideways. A drag that starts mostly upwards or downwards pulls the card
/// out, until it is released; any other scrolls the list.
class IDragableScrollViewItem : public Behaviour, public DragHandler {
 public:
  /// Whether the card slides on the rectangle under the pointer rather than in its own plane.
  bool dragOnSurfaces = true;
  /// The card's parent while it is pulled out, and its place in the list.
  Ref<SceneObject> DragParent;
  Ref<SceneObject> OriginParent;
  Ref<ScrollView> Scroll;

  /// Stops a gliding list, which could otherwise recycle the card's cell while the card is pulled out.
  void OnGrabbed(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  static void Describe(TypeBuilder<IDragableScrollViewItem>& type);

 protected:
  /// Switches multi-touch off for the whole application.
  virtual void InitializeData();

  /// These follow only the drags that pull the card out.
  virtual void OnItemBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnItemDrag(const PointerEvent& /*event*/) {}
  virtual void OnItemEndDrag(const PointerEvent& /*event*/) {}

  void OnCreated() override { InitializeData(); }

 private:
  void FollowPointer(const PointerEvent& event);

  bool _isDragItem = false;
  Ref<RectTransform> _draggingPlanes;
};

}  // namespace ObelModel
