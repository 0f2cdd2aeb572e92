#include "engine/graphics/backend/texture_cache.h"

#include <algorithm>

namespace Engine {
namespace {

/// Art may appear this much larger than it was painted, so that a button's bounce does not repaint it.
constexpr float Tolerance = 1.15f;
constexpr float LongestPaintedSide = 4096;
/// The sprite shader's bias keeps it on the full-size picture until art is shown at about half its size; this leaves
/// room for the rasteriser's rounding of that measure.
constexpr float LeastUnshrunk = 0.6f;

float DensityFor(const Texture& texture, float magnification) {
  const float longestSide = std::max(texture.Size().x, texture.Size().y);
  float chosen = 1;
  for (const float density : Texture::PaintedDensities) {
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

TextureCache::Copy TextureCache::Prepare(const std::shared_ptr<Texture>& texture, const DrawList::Batch& batch,
                                         bool isPlain) {
  if (!texture) return {.Name = _white, .Generation = 1, .IsOpaque = true, .IsWhite = true};

  Upload& upload = _copies[texture];
  const float density = texture->_painter ? DensityFor(*texture, batch.Magnification) : 1;
  if (upload.Density < density || upload.Revision != texture->_revision) {
    upload.Density = density;
    upload.Revision = texture->_revision;
    Bitmap pixels = texture->_painter ? texture->_painter(density) : texture->Pixels();
    Premultiply(pixels);
    FillTexture(upload.Content, {pixels.Width(), pixels.Height()}, pixels.Pixels().data());
    const bool isOpaque = std::ranges::all_of(pixels.Pixels(), [](Pixel pixel) { return pixel.a == 255; });
    upload.Seen = {.Name = upload.Content,
                   .Generation = ++_generations,
                   .IsOpaque = isOpaque,
                   .Size = {pixels.Width(), pixels.Height()}};
    if (!isOpaque) upload.Seen.Alpha = std::make_shared<AlphaMap>(pixels.Pixels(), upload.Seen.Size);
  }

  // Smaller versions keep shrunken art smooth. They are not worth making for pixels that keep changing, nor for art
  // that is not shown small enough for the shader to reach for them, unless it asks.
  const bool isShrunk = batch.LeastMagnification < upload.Density * LeastUnshrunk;
  if (upload.Revision == 0 && !upload.Seen.HasMipmaps && (isPlain || isShrunk || texture->IsMipmapped)) {
    glBindTexture(GL_TEXTURE_2D, upload.Content);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    upload.Seen.HasMipmaps = true;
    upload.Seen.Generation = ++_generations;
    if (upload.Seen.Alpha) ReadLevels(upload.Content, *upload.Seen.Alpha);
  }
  return upload.Seen;
}

void TextureCache::ReadLevels(const GlTexture& texture, AlphaMap& alpha) {
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  glBindFramebuffer(GL_FRAMEBUFFER, _reader);
  std::vector<Pixel> pixels;
  for (glm::ivec2 size = alpha.Size(); size != glm::ivec2(1);) {
    size = glm::max(size / 2, 1);
    pixels.resize(static_cast<size_t>(size.x) * size.y);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture,
                           static_cast<GLint>(alpha.LevelCount()));
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    alpha.AddLevel(pixels, size);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
}

void TextureCache::Sweep() {
  std::erase_if(_copies, [](const auto& entry) {
    const std::shared_ptr<Texture> texture = entry.first.lock();
    return !texture || texture->IsDestroyed();
  });
}

}  // namespace Engine
