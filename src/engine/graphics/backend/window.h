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

  /// Whether the driver reports that the context was lost or reset, and all that was made in it with it. Only a
  /// context made with reset notification tells, where the driver offers that; elsewhere this is false.
  bool IsContextLost() const;
  /// Deletes the context and makes a new one, current on this thread. What was made in the old one is gone: delete it
  /// first.
  void RenewContext();

 private:
  void MakeContext();
  void Handle(const SDL_Event& event);
  /// Has the default framebuffer take the window's new size before the next frame is drawn.
  void ResizeFramebuffer();
  void MeasureScreen();

  bool _isVisible;
  Subscription _videoSystem;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
  int (*_queryAge)() = nullptr;
  AreaCopy _copyArea = nullptr;
  /// Null unless the context hears of resets.
  unsigned (*_resetStatus)() = nullptr;
  /// Whole frames to present by swapping, rather than by rectangles.
  int _swapsOwed = 0;
  /// Whether the default framebuffer holds what the last swap left, rather than what was drawn into it and shown by
  /// rectangles. So it does before the first present.
  bool _hasSwapped = true;
  bool _isExposed = false;
};

}  // namespace Engine
