/*
 * Drives a real SDL window from both ends: events go in and must reach the input, the behaviours
 * and the application, and frames go out and must match a full redraw. WindowTest runs on SDL's
 * offscreen driver and pushes events made by hand. DesktopWindowTest needs a desktop, and compares
 * frames drawn after moves, effects and resizes with the same scene redrawn in full. In both,
 * events take effect only once they are pumped, and a frame has to be stepped after that.
 */
#include <SDL.h>

#include "engine/device/input.h"
#include "engine/graphics/effect_volume.h"
#include "picture_test.h"
#include "support/desktop_pixels.h"

namespace Engine {
namespace {

// Keeps the focus and pause callbacks as text in the order they arrive, so one comparison checks
// both their values and their order.
class Witness : public Behaviour {
 public:
  std::vector<std::string> Heard;

 private:
  void OnAppFocus(bool hasFocus) override { Heard.push_back(Format("focus {0}", hasFocus)); }
  void OnAppPause(bool isPaused) override { Heard.push_back(Format("pause {0}", isPaused)); }
};

class WindowTest : public PictureTest {
 protected:
  WindowTest() {
    // SDL picks its video driver when it starts, so the hint must come before the window opens.
    // The override priority makes it win over an environment variable of the same name.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    Display::Open(DisplayMode::Window);
    // Takes in the events that opening the window has queued, so that they do not mix with those a
    // test delivers.
    Display::PumpEvents();
  }

  void Deliver(SDL_Event event) {
    // SDL copies the event into its queue, so the local one may go out of scope. The step then
    // lets a frame run with the new state.
    SDL_PushEvent(&event);
    Display::PumpEvents();
    Step();
  }
};

TEST_F(WindowTest, TheLeftButtonAndFingersDriveThePointer) {
  Deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}});
  EXPECT_EQ(Input::TouchCount(), 0);
  Deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 20, .y = 10}});
  // SDL counts rows down from the top and the engine counts up from the bottom. The middle of
  // pixel (20, 10) is therefore 20.5 across and 100 - 10.5 = 89.5 up.
  EXPECT_THAT(Input::PointerPosition(), IsNear(Vector2(20.5f, 89.5f)));

  Deliver({.tfinger = {.type = SDL_FINGERDOWN}});
  // The held left button counts as a touch beside the finger.
  EXPECT_EQ(Input::TouchCount(), 2);
  Deliver({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}});
  Deliver({.tfinger = {.type = SDL_FINGERUP, .x = 0.5f, .y = 0.25f}});
  EXPECT_EQ(Input::TouchCount(), 0);
  // Finger positions are fractions of the window: 0.5 of 200 is 100, and 0.25 down from the top of
  // 100 leaves 75. The pointer stays where the last finger left it.
  EXPECT_THAT(Input::PointerPosition(), IsNear(Vector2(100, 75)));
}

TEST_F(WindowTest, FocusMinimisingAndClosingReachTheApplication) {
  const Ref<Witness> witness = SceneObject::Create("Witness")->AddBehaviour<Witness>();
  for (const Uint8 change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                             SDL_WINDOWEVENT_FOCUS_GAINED}) {
    Deliver({.window = {.type = SDL_WINDOWEVENT, .event = change}});
  }
  EXPECT_THAT(witness->Heard, ElementsAre("focus False", "pause True", "pause False", "focus True"));

  EXPECT_FALSE(Application::IsQuitRequested());
  // Closing only raises a request, so the test can go on and read it.
  Deliver({.type = SDL_QUIT});
  EXPECT_TRUE(Application::IsQuitRequested());
}

/// A window on the desktop, which is given what changed of each frame, and shows it by rectangles or by swapping as
/// the platform allows. Without a desktop the tests skip.
class DesktopWindowTest : public PictureTest {
 protected:
  // Opening happens here and not in a constructor because the skip and assert macros return from
  // the function they stand in, which a constructor does not allow.
  void SetUp() override {
    try {
      Display::Open(DisplayMode::Window);
    } catch (const NotSupportedError& error) {
      GTEST_SKIP() << error.what();
    }
    // The hint that WindowTest sets belongs to the whole process, so this makes sure that the
    // window is not on the offscreen driver after all.
    ASSERT_STRNE(SDL_GetCurrentVideoDriver(), "offscreen");
    Display::PumpEvents();
  }

  /// How the frame that the window was given differs from its full redraw.
  int64_t DifferencesFromFullRedraw() {
    // The shown picture must be read before the full redraw replaces it. Pictures of different
    // sizes give -1, so a caller that expects 0 notices those too.
    const Bitmap shown = Display::ReadPixels();
    Display::SetFullRedraw(true);
    StepStill();
    const Bitmap full = Display::ReadPixels();
    // Later frames must again be drawn from their changes, or the next comparison would set one
    // full redraw against another.
    Display::SetFullRedraw(false);
    return Differences(shown, full);
  }
};

TEST_F(DesktopWindowTest, TheWindowGetsTheWholePictureThroughMovesEffectsResizesAndANewContext) {
  // Opaque art over other opaque art, and translucent art that moves.
  WriteSvg("green.svg", R"(width="10" height="10")", R"(<rect width="10" height="10" fill="#3c3"/>)");
  Show(
      R"({"name": "Back", "scale": 3, "behaviours": [{"type": "SpriteRenderer", "Sprite": "square.svg", "Tint": "#204080"}]},
    {"name": "Front", "position": [0.5, -0.2], "scale": 4, "behaviours": [
      {"type": "SpriteRenderer", "Sprite": "green.svg", "SortingOrder": 2}]},
    {"name": "Mover", "scale": 0.3, "behaviours": [
      {"type": "SpriteRenderer", "Sprite": "square.svg", "Tint": "#FF000080", "SortingOrder": 1}]},
    {"name": "Blur", "behaviours": [{"type": "EffectVolume", "Blur": 0.05, "Weight": 0}]})");
  const auto resize = [this](glm::ivec2 size) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), size.x, size.y);
    // A desktop may apply the new size some time after the call, so frames run until the screen
    // reports it.
    StepUntil([&] {
      Display::PumpEvents();
      return glm::ivec2(Screen::Size()) == size;
    });
  };
  // The moments build on each other in this order: the blur has to be on before it can be removed,
  // and the new context comes while the window still has its first size.
  const std::pair<const char*, std::function<void()>> moments[] = {
      {"sharp", [] {}},
      {"blurred", [] { Find<EffectVolume>("Blur")->Weight = 1; }},
      {"sharp again", [] { Find<EffectVolume>("Blur")->Weight = 0; }},
      // Drawing with what the old context made would spoil the full redraw too.
      {"in a new context",
       [this] {
         const Bitmap before = Display::ReadPixels();
         Display::RenewContext();
         StepStill();
         EXPECT_EQ(Differences(Display::ReadPixels(), before), 0);
       }},
      {"larger", [&] { resize({260, 140}); }},
      {"smaller", [&] { resize({180, 90}); }},
  };
  for (const auto& [moment, change] : moments) {
    SCOPED_TRACE(moment);
    change();
    // Each moment starts the mover at the same place, and four moves take it from -0.3 to -0.02
    // across. With swapping, the buffer drawn into may hold a frame older than the last, so one
    // frame would not be enough.
    Find("Mover")->SetLocalPosition({-0.3f, 0, 0});
    for (int frame = 0; frame < 4; ++frame) {
      Find("Mover")->SetLocalPosition(Find("Mover")->LocalPosition() + Vector3(0.07f, 0.03f, 0));
      Step();
    }
    EXPECT_EQ(DifferencesFromFullRedraw(), 0);
  }
}

TEST_F(DesktopWindowTest, TheFirstFrameAfterAResizeIsWholeOnTheDesktop) {
  Show(
      R"({"name": "Back", "scale": 3, "behaviours": [{"type": "SpriteRenderer", "Sprite": "square.svg", "Tint": "#204080"}]},
    {"name": "Mover", "scale": 0.3, "behaviours": [
      {"type": "SpriteRenderer", "Sprite": "square.svg", "Tint": "#FF000080", "SortingOrder": 1}]})");
  StepStill(3);
  // The view is always one unit high, so at 300 by 60 it is five units wide. The backdrop of three
  // units then covers 180 pixels and leaves black at both sides.
  for (const glm::ivec2& size : {glm::ivec2(260, 140), glm::ivec2(180, 90), glm::ivec2(300, 60)}) {
    SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), size.x, size.y);
    // The frames drawn while the window waits for its new size are of the old one; the first of the new size is next.
    StepUntil([&] {
      Display::PumpEvents();
      return glm::ivec2(Screen::Size()) == size;
    });
    // The second frame is checked as well, since it is the first drawn from changes after one of
    // the new size.
    for (int frame = 0; frame < 2; ++frame) {
      SCOPED_TRACE(Format("frame {0}", frame));
      Find("Mover")->SetLocalPosition(Find("Mover")->LocalPosition() + Vector3(0.05f, 0.02f, 0));
      Step();
      // The framebuffer may hold the right picture while the desktop shows another.
      const Bitmap shown = DesktopPixels();
      if (shown.Width() == 0) GTEST_SKIP() << "The window is not on an X desktop.";
      Display::SetFullRedraw(true);
      StepStill();
      const Bitmap full = Display::ReadPixels();
      Display::SetFullRedraw(false);
      EXPECT_EQ(Differences(shown, full), 0);
    }
  }
}

}  // namespace
}  // namespace Engine
