#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "scenes/cards/dragable_scroll_view_item.h"
#include "scenes/creatures/creature_info.h"

namespace ObelModel {

/// A creature's card in the list from which a PK team is picked.
class PKDrag final : public IDragableScrollViewItem {
 public:
  Ref<Image> Icon;
  Ref<Label> Level;
  Ref<Label> Name;
  Ref<Label> Count;
  Ref<CreatureInfo> Info;

  /// Blanks the card, whose creature has gone into a slot. The card stays in the list.
  void OnDropSucess();

  static void Describe(TypeBuilder<PKDrag>& type);

 private:
  /// The drop must reach the slot underneath the icon.
  void OnItemBeginDrag(const PointerEvent& /*event*/) override { Icon->ReceivesPointer = false; }
  void OnItemEndDrag(const PointerEvent& /*event*/) override { Icon->ReceivesPointer = true; }
};

}  // namespace ObelModel
