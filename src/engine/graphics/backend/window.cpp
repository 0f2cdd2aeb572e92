#include "engine/graphics/backend/window.h"

#include <SDL.h>

#include "engine/core/text.h"
#include "engine/device/input.h"
#include "engine/graphics/backend/driver_leaks.h"
#include "engine/scene/application.h"

namespace Engine {
namespace {

[[noreturn]] void ThrowUnavailable(std::string_view reason = SDL_GetError()) {
  throw NotSupportedError(Format("The display cannot be opened: {0}", reason));
}

Subscription StartVideo(bool isVisible) {
  if (!isVisible) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  Subscription video(&SDL_Quit);

  // Left to itself SDL falls back to drawing into memory, and the client would run where nobody can see it.
  const bool mustFindDesktop = SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
  constexpr std::string_view NoDesktop = "there is no desktop to show a window on";
  if (mustFindDesktop && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) ThrowUnavailable(NoDesktop);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowUnavailable();
  if (mustFindDesktop && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") ThrowUnavailable(NoDesktop);
  return video;
}

/// `share` is the place as fractions of the window, from its upper left.
void InjectAt(PointerAction action, Vector2 share, int pointer) {
  Input::Inject({action, Vector2(share.x, 1 - share.y) * Screen::Size(), pointer});
}

void InjectMouse(PointerAction action, SDL_Window* window, int x, int y) {
  glm::ivec2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  InjectAt(action, (Vector2(x, y) + 0.5f) / Vector2(size), 0);
}

void InjectFinger(PointerAction action, const SDL_TouchFingerEvent& finger) {
  InjectAt(action, {finger.x, finger.y}, 1 + static_cast<int>(finger.fingerId & 0xFFFFFF));
}

}  // namespace

Window::Window(bool isVisible)
    : _isVisible(isVisible),
      _videoSystem(StartVideo(isVisible)),
      _window(nullptr, &SDL_DestroyWindow),
      _context(nullptr, &SDL_GL_DeleteContext) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);

  const glm::ivec2 size = isVisible ? Screen::Size() : Vector2(1);
  _window.reset(SDL_CreateWindow(Device::ProductName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                 size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
  KeepDriverLoaded();
  if (!_context) ThrowUnavailable();
  if (!isVisible) return;
  SDL_GL_SetSwapInterval(1);
  MeasureScreen();
}

void Window::PumpEvents() {
  if (!_isVisible) return;
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Present() { SDL_GL_SwapWindow(_window.get()); }

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_MOUSEMOTION: return InjectMouse(PointerAction::Move, _window.get(), event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return InjectMouse(event.button.state == SDL_PRESSED ? PointerAction::Down : PointerAction::Up, _window.get(),
                         event.button.x, event.button.y);
    case SDL_FINGERDOWN: return InjectFinger(PointerAction::Down, event.tfinger);
    case SDL_FINGERMOTION: return InjectFinger(PointerAction::Move, event.tfinger);
    case SDL_FINGERUP: return InjectFinger(PointerAction::Up, event.tfinger);
    case SDL_WINDOWEVENT: break;
    default: return;
  }
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return MeasureScreen();
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return Application::SetPaused(false);
    default: return;
  }
}

void Window::MeasureScreen() {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
  Screen::Resize(size.x, size.y);
}

}  // namespace Engine
