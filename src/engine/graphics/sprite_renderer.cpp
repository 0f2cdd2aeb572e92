/*
 * Places the sprite's rectangle around its pivot and draws it whole, or sliced once a size is set.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/core/reflection.h"

namespace Engine {

Vector2 SpriteRenderer::Size() const { return _size.value_or(_sprite ? _sprite->WorldSize() : Vector2()); }

void SpriteRenderer::Draw(DrawList& list) {
  if (!_sprite) return;
  // With pivot (0.5, 0) and size (2, 4), the area runs from (-1, 0) to (1, 4).
  const Rect area = Rect::FromCorners(-_sprite->Pivot * Size(), (1.0f - _sprite->Pivot) * Size());
  if (_size) {
    // The last argument is one pixel's length in world units, 0.01 at 100 pixels per unit.
    list.AddSlicedSprite(*_sprite, area, 1 / _sprite->PixelsPerUnit);
  } else {
    list.AddSprite(*_sprite, area);
  }
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
  type.Base<Renderer>()
      .Field("Sprite", &SpriteRenderer::_sprite)
      .Field("Size", &SpriteRenderer::_size)
      .Property("DrawnSize", &SpriteRenderer::Size);
}

}  // namespace Engine
