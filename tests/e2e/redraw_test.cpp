#include "e2e/game_test.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/graphics/display.h"

namespace ObelModel {
namespace {

/// Draws the sample's screens in the quick way, frame after frame, and holds each picture against the full redraw of
/// the same frame.
class RedrawTest : public GameTest {
 protected:
  /// Lets the screen move on for a few frames, each drawn in the quick way on top of the one before.
  void PlayAndCompare(const std::string& moment) {
    for (int frame = 0; frame < 6; ++frame) {
      StepFor(0.1s);
      Display::ReadPixels();
    }
    const Bitmap quick = Display::ReadPixels();
    Display::SetFullRedraw(true);
    const Bitmap full = Display::ReadPixels();
    Display::SetFullRedraw(false);

    ASSERT_EQ(quick.Width(), full.Width());
    ASSERT_EQ(quick.Height(), full.Height());
    int64_t differing = 0;
    std::string first;
    for (int y = 0; y < full.Height(); ++y) {
      for (int x = 0; x < full.Width(); ++x) {
        const Vector4 difference = glm::abs(quick.At(x, y).ToColor().ToVector() - full.At(x, y).ToColor().ToVector());
        if (glm::all(glm::lessThan(difference, Vector4(1.5f / 255)))) continue;
        if (differing++ == 0) first = Format("({0}, {1})", x, y);
      }
    }
    if (differing > 0) Photograph(moment + "-quick");
    EXPECT_EQ(differing, 0) << moment << " at " << Screen::Width() << "x" << Screen::Height() << ", first at " << first;
  }

  void CompareEveryScreen() {
    PlayAndCompare("home");
    for (const SceneName screen : {SceneName::Story, SceneName::Evolve, SceneName::Extinction, SceneName::PK}) {
      Visit(screen);
      PlayAndCompare(Format("{0}", screen));
      GoHome();
    }
  }
};

TEST_F(RedrawTest, EveryScreenLooksAsItsFullRedrawAtItsSizeAndAfterAResize) {
  WaitFor(SceneName::Home);
  PlayAndCompare("tutorial");
  PassTutorial();
  CompareEveryScreen();

  Screen::Resize(1024, 768);
  StepFor(0.5s);
  CompareEveryScreen();
}

}  // namespace
}  // namespace ObelModel
