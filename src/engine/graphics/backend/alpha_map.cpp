#include "engine/graphics/backend/alpha_map.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Regions remembered at most, for art whose texture coordinates keep moving.
constexpr size_t MostRemembered = 4096;

}  // namespace

AlphaMap::AlphaMap(std::span<const Pixel> pixels, glm::ivec2 size) { AddLevel(pixels, size); }

void AlphaMap::AddLevel(std::span<const Pixel> pixels, glm::ivec2 size) {
  Level& level = _levels.emplace_back(size);
  level.Texels.reserve(pixels.size());
  for (const Pixel pixel : pixels) {
    level.Texels.push_back(pixel.a == 255 ? Opaque : pixel == Pixel() ? Clear : Partial);
  }
}

AlphaMap::Cover AlphaMap::CoverOf(Vector2 least, Vector2 most, size_t level) {
  level = std::min(level, _levels.size() - 1);
  const auto key = std::tuple(least.x, least.y, most.x, most.y, level);
  const auto found = _covers.find(key);
  if (found != _covers.end()) return found->second;
  if (_covers.size() == MostRemembered) _covers.clear();
  return _covers.emplace(key, Find(_levels[level], least, most)).first->second;
}

AlphaMap::Cover AlphaMap::Find(const Level& level, Vector2 least, Vector2 most) {
  // A sample reads the two texels on either side of it on each axis; beyond the edge of the texture, the edge texel.
  const glm::dvec2 size = level.Size;
  const glm::dvec2 edge = size - 1.0;
  const glm::ivec2 first(glm::clamp(glm::floor(glm::dvec2(least) * size - 0.5 - Rounding), glm::dvec2(0), edge));
  const glm::ivec2 last(glm::clamp(glm::floor(glm::dvec2(most) * size - 0.5 + Rounding) + 1.0, glm::dvec2(0), edge));
  bool isClear = true;
  bool isOpaque = true;
  for (int y = first.y; y <= last.y; ++y) {
    const auto row = std::span(level.Texels).subspan(static_cast<size_t>(y) * level.Size.x);
    for (int x = first.x; x <= last.x; ++x) {
      isClear = isClear && row[x] == Clear;
      isOpaque = isOpaque && row[x] == Opaque;
    }
  }
  return isClear ? Clear : isOpaque ? Opaque : Partial;
}

}  // namespace Engine
