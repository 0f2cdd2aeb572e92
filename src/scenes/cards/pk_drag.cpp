/*
 * Empties a card by hiding its icon, clearing its labels and resetting its creature.
 */
#include "scenes/cards/pk_drag.h"

#include "framework/helpers/scene_object_helper.h"

namespace ObelModel {

void PKDrag::OnDropSucess() {
  SceneObjectHelper::SetActive(Icon->Owner(), 0);
  for (const Ref<Label>& label : {Count, Name, Level}) label->SetText("");
  // Whoever needs the creature must have copied it by now, as `PKDrop::AfterCheckSuccess` does
  // before it calls this.
  Info->Reset();
}

void PKDrag::Describe(TypeBuilder<PKDrag>& type) {
  type.Base<IDragableScrollViewItem>()
      .Field("Icon", &PKDrag::Icon)
      .Field("Level", &PKDrag::Level)
      .Field("Name", &PKDrag::Name)
      .Field("Count", &PKDrag::Count)
      .Field("Info", &PKDrag::Info)
      .Method("OnDropSucess", &PKDrag::OnDropSucess);
}

}  // namespace ObelModel
