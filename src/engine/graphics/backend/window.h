#pragma once

#include <memory>
#include <utility>

#include "engine/core/event.h"
#include "engine/graphics/backend/damage.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

/// The system's window, or a stand-in for it in memory, with an OpenGL ES 3 context that is current on this thread.
class Window {
 public:
  /// Takes its size from the `Screen`, and tells it the size that it got. Throws `NotSupportedError`.
  explicit Window(bool isVisible);

  /// Copies rectangles of the back buffer to the screen.
  using AreaCopy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

  void PumpEvents();
  /// Shows what was drawn to the default framebuffer. Where the platform can, only the rectangles that changed are
  /// shown, and the rest of the screen keeps what it showed; elsewhere the whole framebuffer is.
  void Present(const Damage& changed);
  /// How many presents ago the default framebuffer's pixels were shown, so that only what changed since needs drawing;
  /// 0 when they are lost or the platform does not tell.
  int BackBufferAge() const;
  /// Whether the whole of the window's pixels must be shown again: the system has lost them since the last call, or
  /// the window has a new size.
  bool TakeExposure() { return std::exchange(_isExposed, false) || _swapsOwed > 0; }

 private:
  void Handle(const SDL_Event& event);
  void MeasureScreen();

  bool _isVisible;
  Subscription _videoSystem;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
  int (*_queryAge)() = nullptr;
  AreaCopy _copyArea = nullptr;
  /// Whole frames to present by swapping, rather than by rectangles.
  int _swapsOwed = 0;
  bool _isExposed = false;
};

}  // namespace Engine
