#include "engine/graphics/backend/texture_cache.h"

namespace Engine {
namespace {

constexpr float Densities[] = {1, 1.5f, 2, 3, 4};
/// Art may appear this much larger than it was painted, so that a button's bounce does not repaint it.
constexpr float Tolerance = 1.15f;
constexpr float LongestPaintedSide = 4096;

float DensityFor(const Texture& texture, float magnification) {
  const float longestSide = std::max(texture.Size().x, texture.Size().y);
  float chosen = 1;
  for (const float density : Densities) {
    if (chosen * Tolerance < magnification && longestSide * density <= LongestPaintedSide) chosen = density;
  }
  return chosen;
}

void Premultiply(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.Pixels()) {
    const auto scaled = [alpha = pixel.a](uint8_t channel) {
      return static_cast<uint8_t>((channel * alpha + 127) / 255);
    };
    pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
  }
}

}  // namespace

TextureCache::TextureCache() {
  const Pixel white = Pixel::FromColor(Color());
  FillTexture(_white, {1, 1}, &white);
}

void TextureCache::Bind(const std::shared_ptr<Texture>& texture, float magnification) {
  if (!texture) return glBindTexture(GL_TEXTURE_2D, _white);

  Copy& copy = _copies[texture];
  const float density = texture->_painter ? DensityFor(*texture, magnification) : 1;
  if (copy.Density >= density && copy.Revision == texture->_revision) return glBindTexture(GL_TEXTURE_2D, copy.Content);

  copy.Density = density;
  copy.Revision = texture->_revision;
  Bitmap pixels = texture->_painter ? texture->_painter(density) : texture->Pixels();
  Premultiply(pixels);
  FillTexture(copy.Content, {pixels.Width(), pixels.Height()}, pixels.Pixels().data());
  // Smaller versions keep shrunken art smooth. They are not worth making for pixels that keep changing.
  if (copy.Revision == 0) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  }
}

void TextureCache::Sweep() {
  std::erase_if(_copies, [](const auto& entry) {
    const std::shared_ptr<Texture> texture = entry.first.lock();
    return !texture || texture->IsDestroyed();
  });
}

}  // namespace Engine
