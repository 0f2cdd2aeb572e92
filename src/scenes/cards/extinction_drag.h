#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "scenes/cards/dragable_scroll_view_item.h"
#include "scenes/creatures/creature_info.h"

namespace ObelModel {

/// A creature's card in the list of the extinction quiz.
class ExtinctionDrag final : public IDragableScrollViewItem {
 public:
  /// Called when the card is pulled out.
  Action<Ref<ExtinctionDrag>> BeginDrag;
  Ref<Image> Icon;
  Ref<Label> Level;
  Ref<Label> Name;
  Ref<CreatureInfo> Info;
  /// The icon while the card is pulled out, and in the list or a slot. Without one the icon stays as it is.
  std::shared_ptr<Sprite> bigSprite;
  std::shared_ptr<Sprite> smallSprite;

  void Init(Action<Ref<ExtinctionDrag>> beginDrag) { BeginDrag = std::move(beginDrag); }
  /// Hides the icon.
  void Reset();

  static void Describe(TypeBuilder<ExtinctionDrag>& type);

 private:
  void OnItemBeginDrag(const PointerEvent& event) override;
  void OnItemEndDrag(const PointerEvent& event) override;
};

}  // namespace ObelModel
