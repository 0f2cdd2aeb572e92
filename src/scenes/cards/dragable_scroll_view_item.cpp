/*
 * Decides at the start of a drag whether the gesture belongs to the card or to the list, and keeps
 * the answer in `_isDragItem` for the events that follow. A card drag moves the object under
 * `DragParent`, follows the pointer and calls the item hooks. Otherwise the same events go on to
 * `Scroll`, if there is one.
 */
#include "scenes/cards/dragable_scroll_view_item.h"

#include "engine/device/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_space.h"

namespace ObelModel {

void IDragableScrollViewItem::InitializeData() {
  Input::SetMultiTouchEnabled(false);
  _isDragItem = false;
}

void IDragableScrollViewItem::OnGrabbed(const PointerEvent& event) {
  if (Scroll) Scroll->OnGrabbed(event);
}

void IDragableScrollViewItem::OnBeginDrag(const PointerEvent& event) {
  // A touch supplies its own movement; without one the event's is used. A movement of (3, -8)
  // becomes (3, 8) and pulls the card out, while an exact diagonal such as (5, 5) scrolls, because
  // the comparison is strict.
  const Vector2 movement = glm::abs(Input::TouchCount() > 0 ? Input::FirstTouchDelta() : event.Delta);
  _isDragItem = movement.x < movement.y;
  if (_isDragItem) {
    Owner().SetParent(*DragParent);
    Owner().SetAsLastSibling();
    FollowPointer(event);
    OnItemBeginDrag(event);
  } else if (Scroll) {
    Scroll->OnBeginDrag(event);
  }
}

void IDragableScrollViewItem::OnDrag(const PointerEvent& event) {
  if (_isDragItem) {
    FollowPointer(event);
    OnItemDrag(event);
  } else if (Scroll) {
    Scroll->OnDrag(event);
  }
}

void IDragableScrollViewItem::OnEndDrag(const PointerEvent& event) {
  if (_isDragItem) {
    Owner().SetParent(*OriginParent);
    // Clears the offset that the drag has left, so that the card is back in its place before the
    // hook runs.
    Owner().GetRect()->SetAnchoredPosition({});
    OnItemEndDrag(event);
  } else if (Scroll) {
    Scroll->OnEndDrag(event);
  }
}

void IDragableScrollViewItem::FollowPointer(const PointerEvent& event) {
  // While the pointer is over nothing with a rectangle, the last plane stays in use. The card's
  // own rectangle serves until one has been found.
  if (dragOnSurfaces && event.Hovered && event.Hovered->GetRect()) _draggingPlanes = event.Hovered->GetRect();
  const Ref<RectTransform> plane = _draggingPlanes ? _draggingPlanes : Owner().GetRect();
  // Without a point on the plane the card stays where it is.
  if (const auto point = UiSpace::ScreenToWorld(*plane, event.Position, event.PressCamera)) Owner().SetPosition(*point);
}

void IDragableScrollViewItem::Describe(TypeBuilder<IDragableScrollViewItem>& type) {
  type.Base<Behaviour>()
      .Field("dragOnSurfaces", &IDragableScrollViewItem::dragOnSurfaces)
      .Field("DragParent", &IDragableScrollViewItem::DragParent)
      .Field("OriginParent", &IDragableScrollViewItem::OriginParent)
      .Field("Scroll", &IDragableScrollViewItem::Scroll);
}

}  // namespace ObelModel
