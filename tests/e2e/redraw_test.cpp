#include "e2e/game_test.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/graphics/display.h"
#include "presentation/scene_loading/scene_load_component.h"
#include "support/desktop_pixels.h"

namespace ObelModel {
namespace {

/// Where a picture differs from its full redraw by more than one level in a channel.
struct Mismatch {
  int64_t Count = 0;
  int Most = 0;
  std::string First;
};

Mismatch Measure(const Bitmap& picture, const Bitmap& full) {
  Mismatch mismatch;
  for (int y = 0; y < full.Height(); ++y) {
    for (int x = 0; x < full.Width(); ++x) {
      const Vector4 difference = glm::abs(picture.At(x, y).ToColor().ToVector() - full.At(x, y).ToColor().ToVector());
      if (glm::all(glm::lessThan(difference, Vector4(1.5f / 255)))) continue;
      const int most = static_cast<int>(std::lround(std::max({difference.r, difference.g, difference.b}) * 255));
      mismatch.Most = std::max(mismatch.Most, most);
      if (mismatch.Count++ == 0) mismatch.First = Format("({0}, {1})", x, y);
    }
  }
  return mismatch;
}

/// Fails the test, and returns false, where the picture is not its full redraw within a level.
bool IsSame(const Bitmap& picture, const Bitmap& full, const std::string& moment) {
  if (picture.Width() != full.Width() || picture.Height() != full.Height()) {
    ADD_FAILURE() << moment << ": a picture of " << picture.Width() << "x" << picture.Height()
                  << " against a full redraw of " << full.Width() << "x" << full.Height();
    return false;
  }
  const Mismatch mismatch = Measure(picture, full);
  EXPECT_EQ(mismatch.Count, 0) << moment << " at " << Screen::Width() << "x" << Screen::Height() << ", first at "
                               << mismatch.First << ", by up to " << mismatch.Most;
  return mismatch.Count == 0;
}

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
    if (!IsSame(quick, full, moment)) Photograph(moment + "-quick");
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

/// The client in a window on the desktop, whose frames reach the window in the quick way. What the desktop shows of
/// the window is held against the full redraw of the same moment: time stands still between the two, so that nothing
/// moves on. Without a desktop, or where the window does not fit on it, the tests skip.
class DesktopRedrawTest : public GameTest {
 protected:
  void SetUp() override {}

  void Launch(const std::string& size) {
    LaunchDisplay = DisplayMode::Window;
    LaunchSize = size;
    try {
      Relaunch();
    } catch (const NotSupportedError& error) {
      GTEST_SKIP() << error.what();
    }
    Display::PumpEvents();
    Step();
    if (DesktopPixels().Width() == 0) GTEST_SKIP() << "The window is not wholly on an X desktop.";
    WaitFor(SceneName::Home);
    PassTutorial();
  }

  void CompareStill(const std::string& moment) {
    Display::PumpEvents();
    StepStill();
    const Bitmap shown = DesktopPixels();
    Display::SetFullRedraw(true);
    StepStill();
    const Bitmap full = Display::ReadPixels();
    Display::SetFullRedraw(false);
    IsSame(shown, full, moment);
  }

  /// Every screen while it opens and once it has settled, and home between them.
  void CompareEveryScreen() {
    CompareStill("home");
    for (const SceneName screen : {SceneName::Evolve, SceneName::Story, SceneName::Extinction, SceneName::PK}) {
      Random::Seed(1);
      Player.Tap(Format("Menu/{0}", screen));
      // While the scene loads, each frame moves it on, however little time passes.
      StepUntil([screen] {
        const auto loader = SceneLoadComponent::Instance();
        return loader && loader->CurrentScene == screen;
      });
      for (int frame = 0; frame < 30; ++frame) {
        Step();
        if (frame % 5 == 0) CompareStill(Format("{0}-opening-{1}", screen, frame));
      }
      StepFor(0.5s);
      CompareStill(Format("{0}", screen));
      GoHome();
    }
  }
};

TEST_F(DesktopRedrawTest, TheWindowShowsTheFullRedrawOfEveryScreenAtTheClientsSize) {
  Launch("");
  if (!IsSkipped()) CompareEveryScreen();
}

TEST_F(DesktopRedrawTest, TheWindowShowsTheFullRedrawOfEveryScreenAtAnotherSize) {
  Launch("1024x768");
  if (!IsSkipped()) CompareEveryScreen();
}

}  // namespace
}  // namespace ObelModel
