/*
 * Runs a team slot in two steps: `OnDrop` keeps the card in `_drag` and proposes its creature, and
 * `AfterCheckSuccess` carries out the move. The slot's own `Info` holds the accepted creature, and
 * `ShowCreature` brings the icon and the level in line with it. `SetSprite` fills the slot
 * directly and leaves a pending card alone.
 */
#include "scenes/cards/pk_drop.h"

#include "framework/helpers/scene_object_helper.h"

namespace ObelModel {

void PKDrop::OnCreated() {
  Info = Owner().GetBehaviour<CreatureInfo>();
  ShowFilled(false);
}

void PKDrop::Init(SlotCallback cancle, SlotCallback drop) {
  _onCancle = std::move(cancle);
  _onDrop = std::move(drop);
}

void PKDrop::OnDrop(const PointerEvent& event) {
  if (!event.Dragged) return;
  // A dragged object without a `PKDrag` empties this, which also withdraws an earlier proposal.
  _drag = event.Dragged->GetBehaviour<PKDrag>();
  if (_drag && _onDrop) _onDrop(_drag->Info, Index);
}

void PKDrop::OnClick() {
  if (Info->ID == CreatureInfo::NoID) return;
  // The callback gets the slot's own `Info`, so it has to run before the reset.
  if (_onCancle) _onCancle(Info, Index);
  Info->Reset();
  ShowFilled(false);
}

void PKDrop::AfterCheckSuccess() {
  // Taken out before anything else is called, so that one drop is accepted at most once.
  const Ref<PKDrag> card = std::exchange(_drag, nullptr);
  if (!card) return;
  // Reports and removes the present creature before `Copy` overwrites it. An empty slot passes
  // through without a callback.
  OnClick();
  Info->Copy(*card->Info);
  ShowCreature(card->Icon->GetSprite());
  // Has to come last, because it resets the `Info` that was copied from above.
  card->OnDropSucess();
}

void PKDrop::SetSprite(std::string id, int64_t instanceID, int levle, std::shared_ptr<Sprite> sprite) {
  Info->ID = std::move(id);
  Info->InstanceID = instanceID;
  Info->SetLevel(levle);
  ShowCreature(std::move(sprite));
}

void PKDrop::ShowCreature(std::shared_ptr<Sprite> sprite) const {
  Icon->SetSprite(std::move(sprite));
  Level->SetText(std::to_string(Info->Level()));
  ShowFilled(true);
  // Follows `SetSprite`, since the size is taken from the new sprite.
  Icon->SetNativeSize();
}

void PKDrop::ShowFilled(bool isFilled) const {
  SceneObjectHelper::SetActive(Icon->Owner(), isFilled ? 1 : 0);
  SceneObjectHelper::SetActive(Level->Owner(), isFilled ? 1 : 0);
}

void PKDrop::Describe(TypeBuilder<PKDrop>& type) {
  type.Base<Behaviour>()
      .Field("Index", &PKDrop::Index)
      .Field("Icon", &PKDrop::Icon)
      .Field("Level", &PKDrop::Level)
      .Property("Info", &PKDrop::Info)
      .Method("Init", &PKDrop::Init)
      .Method("OnClick", &PKDrop::OnClick)
      .Method("AfterCheckSuccess", &PKDrop::AfterCheckSuccess)
      .Method("SetSprite", &PKDrop::SetSprite);
}

}  // namespace ObelModel
