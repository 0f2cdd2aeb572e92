#pragma once

#include <memory>
#include <utility>

#include "engine/core/event.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

/// The system's window, or a stand-in for it in memory, with an OpenGL ES 3 context that is current on this thread.
class Window {
 public:
  /// Takes its size from the `Screen`, and tells it the size that it got. Throws `NotSupportedError`.
  explicit Window(bool isVisible);

  void PumpEvents();
  /// Shows what was drawn to the default framebuffer.
  void Present();
  /// How many presents ago the default framebuffer's pixels were shown, so that only what changed since needs drawing;
  /// 0 when they are lost or the platform does not tell.
  int BackBufferAge() const;
  /// Whether the system has asked for the window's pixels again since the last call, having lost them.
  bool TakeExposure() { return std::exchange(_isExposed, false); }

 private:
  void Handle(const SDL_Event& event);
  void MeasureScreen();

  bool _isVisible;
  Subscription _videoSystem;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
  int (*_queryAge)() = nullptr;
  bool _isExposed = false;
};

}  // namespace Engine
