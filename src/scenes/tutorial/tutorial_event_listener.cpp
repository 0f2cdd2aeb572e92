/*
 * Draws a cover with a rectangular hole and decides which pointer positions the cover keeps. An
 * action's rectangle passes through `TutorialInfo` to `SetNextRectTransform`, which places the
 * target item and stores its bounds. `Paint` builds the mesh from those stored bounds, while
 * `CatchesPointer` asks the target item itself.
 */
#include "scenes/tutorial/tutorial_event_listener.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_space.h"

namespace ObelModel {

void TutorialInfo::SetData(const TutorialAction& action) {
  // An enabled mask rectangle replaces the button's own, but `Path` is the button's name either
  // way.
  const TutorialRect& rect = action.EnableMaskRect ? action.MaskRect : action.BtnRect;
  Path = action.BtnName;
  SizeDelta = rect.Size;
  _position = rect.Position;
  AnchorMin = rect.AnchorMin;
  AnchorMax = rect.AnchorMax;
}

void TutorialInfo::Describe(TypeBuilder<TutorialInfo>& type) {
  // `Position` is registered as a property because it is reached through accessors, unlike the
  // plain fields beside it.
  type.Constructor<const TutorialAction&>()
      .Field("Path", &TutorialInfo::Path)
      .Field("SizeDelta", &TutorialInfo::SizeDelta)
      .Field("AnchorMin", &TutorialInfo::AnchorMin)
      .Field("AnchorMax", &TutorialInfo::AnchorMax)
      .Property("Position", &TutorialInfo::Position, &TutorialInfo::SetPosition)
      .Method("SetData", &TutorialInfo::SetData);
}

void TutorialEventListener::SetNextRectTransform(const TutorialInfo& info) {
  TargetItem->SetSizeDelta(info.SizeDelta);
  TargetItem->SetAnchorMax(info.AnchorMax);
  TargetItem->SetAnchorMin(info.AnchorMin);
  TargetItem->SetAnchoredPosition(info.Position());

  // Measured after all four setters, so the bounds are those of the new placement. They are in
  // this graphic's own space, which `Paint` needs to combine them with its local rectangle.
  const Rect hole = UiSpace::BoundsIn(*TargetItem, Owner());
  targetMin = hole.Min();
  targetMax = hole.Max();
}

void TutorialEventListener::Paint(DrawList& list) {
  const Vector2 min = Rectangle().LocalRect().Min();
  const Vector2 max = Rectangle().LocalRect().Max();
  // Runs from top to bottom in pairs, left before right: 0 and 1 are the cover's top, 2 and 3 the
  // hole's top, 4 and 5 the hole's bottom, 6 and 7 the cover's bottom.
  const Vertex corners[] = {
      {{min.x, max.y, 0}},
      {{max.x, max.y, 0}},
      {{targetMin.x, targetMax.y, 0}},
      {{targetMax.x, targetMax.y, 0}},
      {{targetMin.x, targetMin.y, 0}},
      {{targetMax.x, targetMin.y, 0}},
      {{min.x, min.y, 0}},
      {{max.x, min.y, 0}},
  };
  // Two triangles for each side, eight in all. No triangle spans 2, 3, 4 and 5 alone, which leaves
  // the hole open.
  constexpr int Frame[] = {
      2, 1, 0, 2, 3, 1,  // above the hole
      3, 7, 1, 3, 5, 7,  // right
      5, 6, 7, 5, 6, 4,  // below
      4, 6, 0, 4, 2, 0,  // left
  };
  list.AddTriangles(nullptr, corners, Frame);
}

bool TutorialEventListener::CatchesPointer(Vector2 screenPoint, const Ref<Camera>& camera) {
  // True keeps the pointer on the cover. Without a target, or with `IsRaycast` off, that is so
  // everywhere, the hole included. Otherwise a point inside the target item gives false and is let
  // through.
  return !TargetItem || !IsRaycast || !UiSpace::ContainsScreenPoint(*TargetItem, screenPoint, camera);
}

void TutorialEventListener::Describe(TypeBuilder<TutorialEventListener>& type) {
  type.Base<Graphic>()
      .Field("TargetItem", &TutorialEventListener::TargetItem)
      .Field("IsRaycast", &TutorialEventListener::IsRaycast)
      .Method("SetNextRectTransform", &TutorialEventListener::SetNextRectTransform);
}

}  // namespace ObelModel
