#include "e2e/game_test.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/graphics/display.h"
#include "presentation/scene_loading/scene_load_component.h"

namespace ObelModel {
namespace {

/// Draws the sample's screens in the quick way, frame after frame, and holds pictures of them against the full redraw
/// of the same frame: settled, and while they open, when most of them moves.
class RedrawTest : public GameTest {
 protected:
  /// Holds this frame, drawn in the quick way on top of the ones before, against its full redraw.
  void Compare(const std::string& moment) {
    const Bitmap quick = Display::ReadPixels();
    Display::SetFullRedraw(true);
    const Bitmap full = Display::ReadPixels();
    Display::SetFullRedraw(false);

    ASSERT_EQ(quick.Width(), full.Width());
    ASSERT_EQ(quick.Height(), full.Height());
    int64_t differing = 0;
    int most = 0;
    std::string first;
    for (int y = 0; y < full.Height(); ++y) {
      for (int x = 0; x < full.Width(); ++x) {
        const Vector4 difference = glm::abs(quick.At(x, y).ToColor().ToVector() - full.At(x, y).ToColor().ToVector());
        if (glm::all(glm::lessThan(difference, Vector4(1.5f / 255)))) continue;
        most =
            std::max(most, static_cast<int>(std::lround(std::max({difference.r, difference.g, difference.b}) * 255)));
        if (differing++ == 0) first = Format("({0}, {1})", x, y);
      }
    }
    if (differing > 0) Photograph(moment + "-quick");
    EXPECT_EQ(differing, 0) << moment << " at " << Screen::Width() << "x" << Screen::Height() << ", first at " << first
                            << ", by up to " << most;
  }

  /// Runs a frame and draws it in the quick way on top of the one before, as a window would; every few frames, holds
  /// it against its full redraw, unless the test only passes through.
  void StepAndCompare(int frame, const std::string& moment) {
    Step();
    if (isComparing && frame % 8 == 0) return Compare(Format("{0}-{1}", moment, frame));
    Display::ReadPixels();
  }

  /// Lets the screen move on for a few frames, then compares.
  void PlayAndCompare(const std::string& moment) {
    for (int frame = 1; frame < 36; ++frame) StepAndCompare(frame, moment);
    if (isComparing) Compare(moment);
  }

  /// Taps the screen's card and compares while it loads, while it opens and once it has settled.
  void OpenAndCompare(SceneName screen) {
    Random::Seed(1);
    Player.Tap(Format("Menu/{0}", screen));
    const auto isOpen = [screen] {
      const auto loader = SceneLoadComponent::Instance();
      return loader && loader->CurrentScene == screen;
    };
    for (int frame = 0; !isOpen(); ++frame) {
      ASSERT_LT(frame, 600) << Format("{0}", screen) << " did not open";
      StepAndCompare(frame, Format("{0}-loading", screen));
    }
    for (int frame = 0; frame < 40; ++frame) StepAndCompare(frame, Format("{0}-opening", screen));
    PlayAndCompare(Format("{0}", screen));
  }

  void CompareEveryScreen() {
    PlayAndCompare("home");
    for (const SceneName screen : {SceneName::Story, SceneName::Evolve, SceneName::Extinction, SceneName::PK}) {
      OpenAndCompare(screen);
      GoHome();
    }
  }

  /// From the home screen after the tutorial, at this size.
  void CompareEveryScreenAt(glm::ivec2 size) {
    WaitFor(SceneName::Home);
    PassTutorial();
    Screen::Resize(size.x, size.y);
    StepFor(0.5s);
    CompareEveryScreen();
  }

  bool isComparing = true;
};

// Each size is a test of its own, so that they can run side by side.
TEST_F(RedrawTest, EveryScreenLooksAsItsFullRedrawWhileItOpensAtItsOwnSize) {
  WaitFor(SceneName::Home);
  PlayAndCompare("tutorial");
  PassTutorial();
  CompareEveryScreen();
}

TEST_F(RedrawTest, EveryScreenLooksAsItsFullRedrawWhileItOpensOnALargerScreen) { CompareEveryScreenAt({2048, 1536}); }

// A larger screen paints vector art more finely, which a smaller one then shows shrunk.
TEST_F(RedrawTest, EveryScreenLooksAsItsFullRedrawWhileItOpensOnASmallerScreenAfterALargerOne) {
  isComparing = false;
  CompareEveryScreenAt({2048, 1536});
  isComparing = true;
  Screen::Resize(1024, 768);
  StepFor(0.5s);
  CompareEveryScreen();
}

}  // namespace
}  // namespace ObelModel
