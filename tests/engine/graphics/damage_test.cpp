/*
 * Feeds rectangles to a Damage restarted for a 1000 by 500 screen and compares the areas it keeps.
 * The cases cover joining, clipping to the screen, the limit on the number of areas, and the
 * switch to the whole screen.
 */
#include "engine/graphics/backend/damage.h"
#include "engine/core/text.h"
#include "support/engine_test.h"

namespace Engine {

// Kept out of the unnamed namespace so that GoogleTest finds it by argument-dependent lookup when
// a check fails.
inline void PrintTo(const PixelArea& area, std::ostream* out) {
  *out << Format("({0}, {1})-({2}, {3})", area.Min.x, area.Min.y, area.Max.x, area.Max.y);
}

namespace {

using testing::ElementsAreArray;
using Areas = std::vector<PixelArea>;

Areas DamageOf(const Areas& added) {
  Damage damage;
  damage.Restart({1000, 500});
  for (const PixelArea& area : added) damage.Add(area);
  return {damage.Areas().begin(), damage.Areas().end()};
}

TEST(DamageTest, RectanglesStayApartUnlessJoiningThemIsCheaper) {
  struct Case {
    const char* Name;
    Areas Added;
    Areas Kept;
  };
  // Areas decide. Touching at a corner, the two hold 10000 + 10816 pixels but their joint box
  // 40000, so they stay apart. Overlapping by half, they hold 20000 and the box only 15000, so
  // they are joined.
  const Case cases[] = {
      {"apart", {{{0, 0}, {10, 10}}, {{50, 50}, {60, 60}}}, {{{0, 0}, {10, 10}}, {{50, 50}, {60, 60}}}},
      {"touching at a corner",
       {{{0, 0}, {100, 100}}, {{96, 96}, {200, 200}}},
       {{{0, 0}, {100, 100}}, {{96, 96}, {200, 200}}}},
      {"one inside the other", {{{0, 0}, {100, 100}}, {{10, 10}, {20, 20}}}, {{{0, 0}, {100, 100}}}},
      {"overlapping by half", {{{0, 0}, {100, 100}}, {{50, 0}, {150, 100}}}, {{{0, 0}, {150, 100}}}},
      {"partly off the screen", {{{-50, 480}, {20, 600}}}, {{{0, 480}, {20, 500}}}},
      {"off the screen", {{{0, 0}, {10, 10}}, {{-5, 600}, {3, 700}}}, {{{0, 0}, {10, 10}}}},
  };
  for (const auto& [name, added, kept] : cases) EXPECT_THAT(DamageOf(added), ElementsAreArray(kept)) << name;
}

TEST(DamageTest, ManyRectanglesAreJoinedWhereLeastIsWastedAndHalfTheScreenIsAllOfIt) {
  Areas scattered;
  for (int i = 0; i < 20; ++i) scattered.push_back({{i * 40, 0}, {i * 40 + 10, 10}});
  const Areas joined = DamageOf(scattered);
  EXPECT_EQ(joined.size(), Damage::MostAreas);
  // Joining may add pixels but never lose any: each added square must lie whole within one kept
  // area.
  for (const PixelArea& area : scattered) {
    EXPECT_TRUE(std::ranges::any_of(joined, [&](const PixelArea& big) { return big.Within(area) == area; }));
  }

  // Together 150000 + 120000 pixels, which is more than half of the screen's 500000.
  EXPECT_THAT(DamageOf({{{0, 0}, {500, 300}}, {{600, 0}, {1000, 300}}}), ElementsAre(PixelArea{{0, 0}, {1000, 500}}));
}

}  // namespace
}  // namespace Engine
