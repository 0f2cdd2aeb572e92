/*
 * Paints sprites whole, sliced or partly filled. `Image::Paint` first settles the area, then
 * chooses between a radial sector, a sliced sprite and a plain rectangle. Linear fills shorten the
 * area and the texture coordinates together, while radial ones are built from triangles around the
 * middle.
 */
#include "engine/ui/image.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

Rect FitInto(Rect area, Vector2 proportions) {
  if (proportions.x <= 0 || proportions.y <= 0) return area;
  // The tighter side decides: a 50 by 50 sprite in an area of 200 by 100 is scaled by 2 and stands
  // 100 by 100 in the middle.
  const Vector2 half = proportions * std::min(area.width / proportions.x, area.height / proportions.y) / 2.0f;
  return Rect::FromCorners(area.Center() - half, area.Center() + half);
}

/// Shrinks all borders alike where the rectangle is too small for them, so that round corners stay round.
float BorderScale(Vector4 border, Vector2 size) {
  // The lower bound of 1 avoids dividing by zero without a border. Borders of 80 and 70 in a width
  // of 100 give about 0.67.
  const Vector2 room = size / glm::max(Vector2(border.x + border.z, border.y + border.w), 1.0f);
  return Clamp(std::min(room.x, room.y), 0.0f, 1.0f);
}

/// Paints the sector from twelve o'clock, an eighth of a turn at a time so that no triangle cuts a corner.
void PaintSector(DrawList& list, const std::shared_ptr<Texture>& texture, Rect area, Rect texCoords, float turns) {
  const auto at = [&](Vector2 fromMiddle) {
    return Vertex{Vector3(area.Center() + fromMiddle * area.Size() / 2.0f, 0),
                  texCoords.Center() + fromMiddle * texCoords.Size() / 2.0f};
  };
  const auto onEdge = [&](float eighths) {
    const float angle = eighths * std::numbers::pi_v<float> / 4;
    const Vector2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the larger component pushes the direction out to the square's edge, so the first
    // eighth ends exactly in the corner (1, 1).
    return at(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  for (float eighth = 0; eighth < 8 * turns; ++eighth) {
    // The last triangle is cut short: 0.3 turns are 2.4 eighths, which gives triangles ending at
    // 1, 2 and 2.4.
    const std::array corners{at({0, 0}), onEdge(eighth), onEdge(std::min(eighth + 1, 8 * turns))};
    list.AddTriangles(texture, corners, std::array{0, 1, 2});
  }
}

}  // namespace

void Image::SetNativeSize() {
  if (_sprite) Rectangle().SetSize(_sprite->PixelSize());
}

void Image::Paint(DrawList& list) {
  if (_fillAmount <= 0) return;
  Rect area = Rectangle().LocalRect();
  if (_sprite && KeepsProportions) area = FitInto(area, _sprite->PixelSize());
  const std::shared_ptr<Texture> texture = _sprite ? _sprite->Source : nullptr;
  Rect texCoords = _sprite ? _sprite->TexCoords() : DrawList::WholeTexture;

  // A full radial image needs no sector and goes on below, where a factor of 1 changes nothing.
  if (Fill == FillDirection::Radial && _fillAmount < 1) {
    PaintSector(list, texture, area, texCoords, _fillAmount);
    return;
  }
  float Rect::* const length = Fill == FillDirection::Vertical ? &Rect::height : &Rect::width;
  // The lower left corner stays in place, so the image grows to the right or upwards.
  area.*length *= _fillAmount;
  // Shortened by the same share, so the picture is cut off and not squeezed.
  texCoords.*length *= _fillAmount;
  if (_sprite && _sprite->Border != Vector4()) {
    // The scale comes from the full rectangle, so it does not change with the fill amount. The
    // shortened texture coordinates are not used here.
    list.AddSlicedSprite(*_sprite, area, BorderScale(_sprite->Border, Rectangle().Size()));
  } else {
    list.AddRect(texture, area, texCoords);
  }
}

void Image::Describe(TypeBuilder<Image>& type) {
  type.Base<Graphic>()
      .Field("Sprite", &Image::GetSprite, &Image::SetSprite)
      .Field("Fill", &Image::Fill)
      .Field("FillAmount", &Image::FillAmount, &Image::SetFillAmount)
      .Field("KeepsProportions", &Image::KeepsProportions)
      .Method("SetNativeSize", &Image::SetNativeSize);
}

void RawImage::Describe(TypeBuilder<RawImage>& type) {
  type.Base<Graphic>()
      .Field("Texture", &RawImage::GetTexture, &RawImage::SetTexture)
      .Field("TexCoords", &RawImage::TexCoords);
}

}  // namespace Engine
