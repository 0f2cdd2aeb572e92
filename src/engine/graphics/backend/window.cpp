#include "engine/graphics/backend/window.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <string_view>

#include "engine/core/text.h"
#include "engine/device/input.h"
#include "engine/graphics/backend/driver_leaks.h"
#include "engine/graphics/backend/gl.h"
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

/// A function of an OpenGL library that is loaded already, or null.
template <class Function>
Function* LoadedFunction(const char* library, const char* name) {
  void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
  if (!handle) return nullptr;
  auto* function = reinterpret_cast<Function*>(dlsym(handle, name));
  dlclose(handle);
  return function;
}

bool Lists(const char* extensions, std::string_view name) {
  for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
    const size_t end = std::min(rest.find(' '), rest.size());
    if (rest.substr(0, end) == name) return true;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}

using NativeHandle = void*;

bool IsGlxCurrent() {
  auto* context = LoadedFunction<NativeHandle()>("libGL.so.1", "glXGetCurrentContext");
  return context && context();
}

bool GlxOffers(std::string_view extension) {
  auto* display = LoadedFunction<NativeHandle()>("libGL.so.1", "glXGetCurrentDisplay");
  auto* extensions = LoadedFunction<const char*(NativeHandle, int)>("libGL.so.1", "glXQueryExtensionsString");
  return display && extensions && Lists(extensions(display(), 0), extension);
}

/// SDL makes its context through EGL or GLX and tells which only to the libraries, so the age is asked of whichever
/// holds the current context, and only where it names the extension: asking otherwise is an error of the protocol.
int (*AgeQuery())() {
  constexpr int EglExtensions = 0x3055;
  if (auto* context = LoadedFunction<NativeHandle()>("libEGL.so.1", "eglGetCurrentContext"); context && context()) {
    auto* display = LoadedFunction<NativeHandle()>("libEGL.so.1", "eglGetCurrentDisplay");
    auto* extensions = LoadedFunction<const char*(NativeHandle, int)>("libEGL.so.1", "eglQueryString");
    if (!display || !extensions || !Lists(extensions(display(), EglExtensions), "EGL_EXT_buffer_age")) return nullptr;
    return [] {
      constexpr int Draw = 0x3059;
      constexpr int BufferAge = 0x313D;
      static auto* display = LoadedFunction<NativeHandle()>("libEGL.so.1", "eglGetCurrentDisplay");
      static auto* surface = LoadedFunction<NativeHandle(int)>("libEGL.so.1", "eglGetCurrentSurface");
      static auto* query =
          LoadedFunction<unsigned(NativeHandle, NativeHandle, int, int*)>("libEGL.so.1", "eglQuerySurface");
      int age = 0;
      return surface && query && query(display(), surface(Draw), BufferAge, &age) ? age : 0;
    };
  }
  if (IsGlxCurrent() && GlxOffers("GLX_EXT_buffer_age")) {
    return [] {
      constexpr int BackBufferAge = 0x20F4;
      static auto* display = LoadedFunction<NativeHandle()>("libGL.so.1", "glXGetCurrentDisplay");
      static auto* drawable = LoadedFunction<unsigned long()>("libGL.so.1", "glXGetCurrentDrawable");
      static auto* query =
          LoadedFunction<void(NativeHandle, unsigned long, int, unsigned*)>("libGL.so.1", "glXQueryDrawable");
      unsigned age = 0;
      if (drawable && query) query(display(), drawable(), BackBufferAge, &age);
      return static_cast<int>(age);
    };
  }
  return nullptr;
}

/// Shows rectangles of the back buffer without swapping it, so that it keeps its pixels; null where GLX lacks that.
Window::AreaCopy AreaCopier() {
  if (!IsGlxCurrent() || !GlxOffers("GLX_MESA_copy_sub_buffer")) return nullptr;
  // Extensions are found only through the loader, not as symbols of the library.
  auto* find = LoadedFunction<NativeHandle(const unsigned char*)>("libGL.so.1", "glXGetProcAddressARB");
  return find ? reinterpret_cast<Window::AreaCopy>(find(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")))
              : nullptr;
}

/// The driver's report of a reset of the current context, or null where the context was not made to hear of one.
unsigned (*ResetStatusQuery())() {
  // Named by OpenGL ES 3.2 and by the robustness extensions, which an older context may lack.
  constexpr GLenum ResetNotificationStrategy = 0x8256;
  constexpr GLint LoseContextOnReset = 0x8252;
  GLint strategy = 0;
  glGetIntegerv(ResetNotificationStrategy, &strategy);
  glGetError();
  if (strategy != LoseContextOnReset) return nullptr;
  for (const char* name : {"glGetGraphicsResetStatus", "glGetGraphicsResetStatusKHR", "glGetGraphicsResetStatusEXT"}) {
    if (void* query = SDL_GL_GetProcAddress(name)) return reinterpret_cast<unsigned (*)()>(query);
  }
  return nullptr;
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
  // Frames are drawn into a picture of the painter's own, with its own depth, and copied to the window.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);

  const glm::ivec2 size = isVisible ? Screen::Size() : Vector2(1);
  _window.reset(SDL_CreateWindow(Device::ProductName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                 size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (_window) MakeContext();
  KeepDriverLoaded();
  if (!_context) ThrowUnavailable();
  if (isVisible) MeasureScreen();
}

void Window::MakeContext() {
  // A context that hears of a reset can be made anew, rather than draw nothing for the rest of the run. Where the
  // driver cannot make one, the plain kind will do.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, SDL_GL_CONTEXT_RESET_LOSE_CONTEXT);
  _context.reset(SDL_GL_CreateContext(_window.get()));
  if (!_context) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, SDL_GL_CONTEXT_RESET_NO_NOTIFICATION);
    _context.reset(SDL_GL_CreateContext(_window.get()));
  }
  if (!_context) return;
  _resetStatus = ResetStatusQuery();
  _hasSwapped = true;
  if (!_isVisible) return;
  SDL_GL_SetSwapInterval(1);
  _queryAge = AgeQuery();
  _copyArea = AreaCopier();
}

void Window::RenewContext() {
  _context.reset();
  MakeContext();
  if (!_context) ThrowUnavailable();
}

bool Window::IsContextLost() const {
  constexpr unsigned NoError = 0;
  return _resetStatus && _resetStatus() != NoError;
}

int Window::BackBufferAge() const {
  // Showing rectangles leaves the back buffer as it was drawn.
  if (_copyArea && !_hasSwapped) return 1;
  return _queryAge ? _queryAge() : 0;
}

void Window::PumpEvents() {
  if (!_isVisible) return;
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Present(const Damage& changed) {
  // Where rectangles can be shown, even the whole screen is shown so, since a swap would lose the back buffer's pixels.
  _hasSwapped = !_copyArea || _swapsOwed > 0;
  if (_hasSwapped) {
    _swapsOwed = std::max(_swapsOwed - 1, 0);
    return SDL_GL_SwapWindow(_window.get());
  }
  static auto* display = LoadedFunction<NativeHandle()>("libGL.so.1", "glXGetCurrentDisplay");
  static auto* drawable = LoadedFunction<unsigned long()>("libGL.so.1", "glXGetCurrentDrawable");
  for (const PixelArea& area : changed.Areas()) {
    _copyArea(display(), drawable(), area.Min.x, area.Min.y, area.Max.x - area.Min.x, area.Max.y - area.Min.y);
  }
}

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
    case SDL_WINDOWEVENT_SIZE_CHANGED: ResizeFramebuffer(); return MeasureScreen();
    case SDL_WINDOWEVENT_EXPOSED: _isExposed = true; return;
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return Application::SetPaused(false);
    default: return;
  }
}

void Window::ResizeFramebuffer() {
  // The driver fits the framebuffer to the window as it swaps. Where frames are shown by rectangles nothing swaps, and
  // the first frame for the new size would be drawn into a framebuffer of the old one: cut off at the top left, or
  // spliced with what is left of the last frame. So the framebuffer is swapped here, before that frame is drawn; what
  // it shows is the last frame, which the window shows already.
  if (_copyArea) SDL_GL_SwapWindow(_window.get());
  _hasSwapped = true;
  // The first frame for the new size is shown whole by a swap, which is safe even where the window has changed again
  // since it was measured; rectangles outside the framebuffer would be an error of the protocol.
  _swapsOwed = 1;
}

void Window::MeasureScreen() {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
  Screen::Resize(size.x, size.y);
}

}  // namespace Engine
