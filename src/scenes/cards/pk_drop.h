#pragma once

#include <string>

#include "scenes/cards/pk_drag.h"

namespace ObelModel {

/// A numbered place in a PK team. A drop only proposes a card; the slot changes when `AfterCheckSuccess` accepts it.
class PKDrop final : public Behaviour, public DropHandler {
 public:
  /// Takes the creature and the slot's `Index`.
  using SlotCallback = Action<Ref<CreatureInfo>, int>;

  int Index = 0;
  Ref<Image> Icon;
  Ref<Label> Level;
  /// The one on the slot's own object.
  Ref<CreatureInfo> Info;

  /// `cancle` hears of the creature that leaves the slot, `drop` of the one that is proposed.
  void Init(SlotCallback cancle, SlotCallback drop);
  /// Empties a filled slot. The scene wires the slot's button to it.
  void OnClick();
  /// Moves the creature of the card that was dropped last into the slot, in place of the one that is there.
  void AfterCheckSuccess();
  /// Fills the slot without a card, and without calling back.
  void SetSprite(std::string id, int64_t instanceID, int levle, std::shared_ptr<Sprite> sprite);

  void OnDrop(const PointerEvent& event) override;

  static void Describe(TypeBuilder<PKDrop>& type);

 private:
  void OnCreated() override;
  void ShowCreature(std::shared_ptr<Sprite> sprite) const;
  void ShowFilled(bool isFilled) const;

  SlotCallback _onCancle;
  SlotCallback _onDrop;
  Ref<PKDrag> _drag;
};

}  // namespace ObelModel
