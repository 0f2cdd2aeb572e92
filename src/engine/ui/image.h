#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace Engine {

/// How a partly filled image grows: from the left, from the bottom, or clockwise from the top.
enum class FillDirection { Horizontal, Vertical, Radial };
OBEL_ENUM(FillDirection, Horizontal, Vertical, Radial);

/// Shows a sprite in its rectangle, sliced when the sprite has a border. Without a sprite it shows the plain tint.
class Image : public Graphic {
 public:
  FillDirection Fill = FillDirection::Horizontal;
  /// Fits the sprite into the middle of the rectangle instead of stretching it.
  bool KeepsProportions = false;

  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
  /// The share of the image that is shown, clamped to [0, 1].
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp(amount, 0.0f, 1.0f); }

  /// Makes the rectangle one unit for each pixel of the sprite, when there is one.
  void SetNativeSize();

  static void Describe(TypeBuilder<Image>& type);

 protected:
  void Paint(DrawList& list) override;

 private:
  std::shared_ptr<Sprite> _sprite;
  float _fillAmount = 1;
};

/// Stretches a part of a texture over its rectangle. Without a texture it shows the plain tint.
class RawImage : public Graphic {
 public:
  /// The part that is shown, as fractions of the texture.
  Rect TexCoords = DrawList::WholeTexture;

  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

  static void Describe(TypeBuilder<RawImage>& type);

 protected:
  void Paint(DrawList& list) override { list.AddRect(_texture, Rectangle().LocalRect(), TexCoords); }

 private:
  std::shared_ptr<Texture> _texture;
};

}  // namespace Engine
