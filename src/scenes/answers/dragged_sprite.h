#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "scenes/common/world_drag.h"

namespace ObelModel {

/// Base of the answers in which a sprite is dragged about the scene, never past its border.
class DraggedSprite : public Behaviour, public DragHandler {
 public:
  Ref<SpriteRenderer> SR;

  void OnDrag(const PointerEvent& event) override;

  static void Describe(TypeBuilder<DraggedSprite>& type);

 protected:
  /// A sprite that has found its place follows no drag.
  virtual bool IsPlaced() const = 0;

  WorldDrag _drag;
};

}  // namespace ObelModel
