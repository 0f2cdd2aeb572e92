#include "engine/graphics/backend/alpha_map.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

/// A transparent square texture with an opaque square from `first` up to but not including `last` on each axis.
Bitmap Framed(int size, int first, int last) {
  Bitmap pixels(size, size);
  for (int y = first; y < last; ++y) {
    for (int x = first; x < last; ++x) pixels.At(x, y) = {10, 20, 30, 255};
  }
  return pixels;
}

TEST(AlphaMapTest, ARegionIsClearOrOpaqueOnlyWhereEveryTexelThatASampleReadsIs) {
  const Bitmap largest = Framed(16, 4, 12);
  // The smaller level as a driver might make it: the square's edge half covered, and spread a texel further.
  Bitmap smaller = Framed(8, 1, 7);
  for (int i = 1; i < 7; ++i) smaller.At(i, 1) = smaller.At(1, i) = {5, 10, 15, 128};
  AlphaMap map(largest.Pixels(), {16, 16});
  map.AddLevel(smaller.Pixels(), {8, 8});

  struct Case {
    const char* Region;
    Vector2 Least, Most;
    size_t Level;
    AlphaMap::Cover Cover;
  };
  // Texel i of 16 lies from i/16 to (i + 1)/16; a sample reads the texels whose middles lie either side of it.
  const Case cases[] = {
      {"within the square, a texel in from its edge", Vector2(5) / 16.0f, Vector2(11) / 16.0f, 0, AlphaMap::Opaque},
      {"reaching the square's edge", Vector2(4) / 16.0f, Vector2(11) / 16.0f, 0, AlphaMap::Partial},
      {"in the margin", Vector2(0), Vector2(3.4f) / 16.0f, 0, AlphaMap::Clear},
      {"in the margin, half a texel from the square", Vector2(0), Vector2(3.5f) / 16.0f, 0, AlphaMap::Partial},
      {"in the margin, where the smaller level spreads", Vector2(0), Vector2(3.4f) / 16.0f, 1, AlphaMap::Partial},
      {"within the square, where the smaller level is half covered", Vector2(5) / 16.0f, Vector2(11) / 16.0f, 1,
       AlphaMap::Partial},
      {"within the middle of both", Vector2(6) / 16.0f, Vector2(10) / 16.0f, 1, AlphaMap::Opaque},
      {"beyond the last level, the last", Vector2(0), Vector2(3.4f) / 16.0f, 5, AlphaMap::Partial},
  };
  for (const auto& [region, least, most, level, cover] : cases) {
    EXPECT_EQ(map.CoverOf(least, most, level), cover) << region;
  }
}

}  // namespace
}  // namespace Engine
