#pragma once

#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "engine/graphics/bitmap.h"

namespace Engine {

/// Where the display's copy of a texture covers anything and where it is opaque, level by level, so that a piece of
/// it that can change no pixel is not drawn, and one that hides all beneath it is drawn unblended and first. The
/// smaller levels are read from the copy as the driver made them, so that what is said of them holds for the very
/// texels that the rasteriser samples.
class AlphaMap {
 public:
  /// What a region of a level shows.
  enum Cover : uint8_t {
    /// Colour and opacity 0 in every texel that a sample in it reads, which changes no pixel.
    Clear,
    Partial,
    /// Every texel that a sample in it reads is opaque.
    Opaque,
  };

  /// Premultiplied pixels of the largest level, row by row from the bottom.
  AlphaMap(std::span<const Pixel> pixels, glm::ivec2 size);

  /// Adds the next smaller level, as the copy has it.
  void AddLevel(std::span<const Pixel> pixels, glm::ivec2 size);
  size_t LevelCount() const { return _levels.size(); }
  glm::ivec2 Size(size_t level = 0) const { return _levels.at(level).Size; }

  /// What samples taken within the region from `least` to `most` (texture coordinates) read at `level`, where smooth
  /// filtering reads the four texels around each. Worked out once for each region and level.
  Cover CoverOf(Vector2 least, Vector2 most, size_t level);

 private:
  /// How far, in texels, a sample may stray from where its texture coordinates say, for the rasteriser's rounding.
  static constexpr double Rounding = 1.0 / 16;

  struct Level {
    glm::ivec2 Size;
    std::vector<Cover> Texels;
  };

  static Cover Find(const Level& level, Vector2 least, Vector2 most);

  std::vector<Level> _levels;
  std::map<std::tuple<float, float, float, float, size_t>, Cover> _covers;
};

}  // namespace Engine
