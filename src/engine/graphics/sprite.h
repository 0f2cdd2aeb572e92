#pragma once

#include <memory>

#include "engine/graphics/texture.h"

namespace Engine {

/// A region of a texture with a pivot and a size in the world. An image file loads as a sprite of the whole picture;
/// an SVG file may give its border on its root element, as `data-border="24"` or `data-border="24 8 24 8"`.
class Sprite final : public Asset {
 public:
  Sprite() = default;
  /// The whole texture.
  explicit Sprite(std::shared_ptr<Texture> texture);

  std::shared_ptr<Texture> Source;
  /// In pixels of the texture, from its lower left.
  Rect Region;
  /// The point that lies on the object's position, as fractions of the region.
  Vector2 Pivot{0.5f, 0.5f};
  /// The pixels at the left, bottom, right and top that keep their size when the sprite is drawn sliced.
  Vector4 Border;
  float PixelsPerUnit = 100;

  Vector2 PixelSize() const { return Region.Size(); }
  Vector2 WorldSize() const { return Region.Size() / PixelsPerUnit; }
  /// The region as fractions of the texture.
  Rect TexCoords() const;

  static void Describe(TypeBuilder<Sprite>& type);
};

}  // namespace Engine
