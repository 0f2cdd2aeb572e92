/*
 * Moves the sprite with the pointer, passing its world size for the border, until the derived
 * class reports it placed.
 */
#include "scenes/answers/dragged_sprite.h"

namespace ObelModel {

void DraggedSprite::OnDrag(const PointerEvent& event) {
  if (!IsPlaced()) _drag.MoveWithinBorder(Owner(), event, Require(SR->GetSprite()).WorldSize());
}

void DraggedSprite::Describe(TypeBuilder<DraggedSprite>& type) {
  type.Base<Behaviour>().Field("SR", &DraggedSprite::SR);
}

}  // namespace ObelModel
