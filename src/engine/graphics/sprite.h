#pragma once

#include <memory>
#include <vector>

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
  /// Where the art may show, for drawing less than the whole region: the first for the full-size picture, each next
  /// one for a picture read from smaller versions down to one more level. Each goes round a convex polygon, in
  /// fractions of the region, outside which a sample at that level or a larger one reads only transparent texels. Art
  /// read from a level beyond the last is drawn whole. The atlas works them out as it packs.
  std::vector<std::vector<Vector2>> Outlines;

  Vector2 PixelSize() const { return Region.Size(); }
  Vector2 WorldSize() const { return Region.Size() / PixelsPerUnit; }
  /// The region as fractions of the texture.
  Rect TexCoords() const;

  static void Describe(TypeBuilder<Sprite>& type);
};

}  // namespace Engine
