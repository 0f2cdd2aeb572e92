/*
 * Fills in the base's drag hooks: the icon changes its sprite and stops receiving the pointer
 * while the card is out. Both hooks run after the base has changed the card's parent.
 */
#include "scenes/cards/extinction_drag.h"

#include "framework/helpers/scene_object_helper.h"

namespace ObelModel {

void ExtinctionDrag::Reset() { SceneObjectHelper::SetActive(Icon->Owner(), 0); }

void ExtinctionDrag::OnItemBeginDrag(const PointerEvent& /*event*/) {
  // Called before the sprite changes, so the listener still finds the icon as it looked in the
  // list.
  if (BeginDrag) BeginDrag(this);
  if (bigSprite) Icon->SetSprite(bigSprite);
  Icon->ReceivesPointer = false;  // The drop must reach the slot underneath.
}

void ExtinctionDrag::OnItemEndDrag(const PointerEvent& /*event*/) {
  // Undoes the switch from the beginning of the drag; without this the icon would stay deaf to the
  // pointer after the first drag.
  Icon->ReceivesPointer = true;
  if (smallSprite) Icon->SetSprite(smallSprite);
}

void ExtinctionDrag::Describe(TypeBuilder<ExtinctionDrag>& type) {
  type.Base<IDragableScrollViewItem>()
      .Property("BeginDrag", &ExtinctionDrag::BeginDrag)
      .Field("Icon", &ExtinctionDrag::Icon)
      .Field("Level", &ExtinctionDrag::Level)
      .Field("Name", &ExtinctionDrag::Name)
      .Field("Info", &ExtinctionDrag::Info)
      .Field("bigSprite", &ExtinctionDrag::bigSprite)
      .Field("smallSprite", &ExtinctionDrag::smallSprite)
      .Method("Init", &ExtinctionDrag::Init)
      .Method("Reset", &ExtinctionDrag::Reset);
}

}  // namespace ObelModel
