#include <SDL.h>

#include "engine/device/input.h"
#include "picture_test.h"

namespace Engine {
namespace {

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
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    Display::Open(DisplayMode::Window);
    Display::PumpEvents();
  }

  void Deliver(SDL_Event event) {
    SDL_PushEvent(&event);
    Display::PumpEvents();
    Step();
  }
};

TEST_F(WindowTest, TheLeftButtonAndFingersDriveThePointer) {
  Deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}});
  EXPECT_EQ(Input::TouchCount(), 0);
  Deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 20, .y = 10}});
  EXPECT_THAT(Input::PointerPosition(), IsNear(Vector2(20.5f, 89.5f)));

  Deliver({.tfinger = {.type = SDL_FINGERDOWN}});
  EXPECT_EQ(Input::TouchCount(), 2);
  Deliver({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}});
  Deliver({.tfinger = {.type = SDL_FINGERUP, .x = 0.5f, .y = 0.25f}});
  EXPECT_EQ(Input::TouchCount(), 0);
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
  Deliver({.type = SDL_QUIT});
  EXPECT_TRUE(Application::IsQuitRequested());
}

}  // namespace
}  // namespace Engine
