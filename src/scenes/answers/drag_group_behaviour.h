#pragma once

#include <vector>

#include "engine/scene/wired_event.h"
#include "scenes/answers/dragged_sprite.h"

namespace ObelModel {

class DragItemBegaviour;

/// Slots that take one item each, whichever it is.
class DragGroupBehaviour : public Behaviour {
 public:
  /// The slots that are still free.
  std::vector<Ref<SceneObject>> Targets;
  /// How near a slot an item must be dropped, in world units.
  float Threshold = 0;
  /// Raised when the last slot is filled.
  WiredEvent<> OnSuccess;

  /// Puts the item into the first listed slot that is near enough, or else sends it back.
  void OnDrop(const Ref<DragItemBegaviour>& drag);

  static void Describe(TypeBuilder<DragGroupBehaviour>& type);
};

/// An item for the slots of a `DragGroupBehaviour`. It is drawn in front while it is dragged.
class DragItemBegaviour : public DraggedSprite {
 public:
  /// False once the item is in a slot.
  bool CanDrag = true;
  /// Without a group the item stays where it is dropped.
  Ref<DragGroupBehaviour> Group;

  /// Back to where it was created.
  void ResetPosition() { Owner().SetLocalPosition(_originPosition); }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  static void Describe(TypeBuilder<DragItemBegaviour>& type);

 private:
  static constexpr int DraggedOrder = 100;

  void OnCreated() override;
  bool IsPlaced() const override { return !CanDrag; }

  Vector3 _originPosition;
  int _originOrder = 0;
};

}  // namespace ObelModel
