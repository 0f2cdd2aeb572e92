/*
 * Lets items be dragged into the free slots of a group. On release an item hands itself to its
 * group, which either parents it to a slot and strikes that slot from `Targets`, or sends it back
 * to the local position stored at creation. `CanDrag` ties the two classes together: the group
 * clears it, and the item then ignores further drags.
 */
#include "scenes/answers/drag_group_behaviour.h"

#include "scenes/common/all_cameras.h"

namespace ObelModel {

void DragGroupBehaviour::OnDrop(const Ref<DragItemBegaviour>& drag) {
  SceneObject& item = drag->Owner();
  const auto slot = std::ranges::find_if(Targets, [&](const Ref<SceneObject>& target) {
    return glm::distance(target->Position(), item.Position()) <= Threshold;
  });
  if (slot == Targets.end()) return drag->ResetPosition();

  // Moved out first, because `erase` overwrites or destroys the element that `slot` points to.
  const Ref<SceneObject> filled = std::move(*slot);
  Targets.erase(slot);
  drag->CanDrag = false;
  item.SetParent(filled);
  item.SetLocalPosition({});
  if (Targets.empty()) OnSuccess.Invoke();
}

void DragGroupBehaviour::Describe(TypeBuilder<DragGroupBehaviour>& type) {
  type.Base<Behaviour>()
      .Field("Targets", &DragGroupBehaviour::Targets)
      .Field("Threshold", &DragGroupBehaviour::Threshold)
      .Field("OnSuccess", &DragGroupBehaviour::OnSuccess)
      .Method("OnDrop", &DragGroupBehaviour::OnDrop);
}

void DragItemBegaviour::OnCreated() {
  _originPosition = Owner().LocalPosition();
  _originOrder = SR->SortingOrder;
}

void DragItemBegaviour::OnBeginDrag(const PointerEvent& event) {
  if (!CanDrag) return;
  _drag.Begin(event, AllCameras::PostProcessing(), _originPosition);
  SR->SortingOrder = DraggedOrder;
}

void DragItemBegaviour::OnEndDrag(const PointerEvent&) {
  if (!CanDrag) return;
  if (Group) Group->OnDrop(this);
  // `CanDrag` was tested before `OnDrop` could clear it, so an item that has just been placed gets
  // its order back too.
  SR->SortingOrder = _originOrder;
}

void DragItemBegaviour::Describe(TypeBuilder<DragItemBegaviour>& type) {
  type.Base<DraggedSprite>()
      .Field("CanDrag", &DragItemBegaviour::CanDrag)
      .Field("Group", &DragItemBegaviour::Group)
      .Method("ResetPosition", &DragItemBegaviour::ResetPosition);
}

}  // namespace ObelModel
