#include "support/desktop_pixels.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <bit>
#include <memory>

namespace Engine {

Bitmap DesktopPixels() {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &system) || system.subsystem != SDL_SYSWM_X11) return {};
  ::Display* desktop = system.info.x11.display;
  const ::Window window = system.info.x11.window;
  // What the client asked for must have reached the server, or the picture would be older than the last frame.
  XSync(desktop, False);
  XWindowAttributes attributes;
  XGetWindowAttributes(desktop, window, &attributes);
  // The server gives no picture of a window that reaches past the screen.
  int left = 0;
  int top = 0;
  ::Window child = 0;
  XTranslateCoordinates(desktop, window, attributes.root, 0, 0, &left, &top, &child);
  if (left < 0 || top < 0 || left + attributes.width > WidthOfScreen(attributes.screen) ||
      top + attributes.height > HeightOfScreen(attributes.screen)) {
    return {};
  }
  const std::unique_ptr<XImage, void (*)(XImage*)> image(
      XGetImage(desktop, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap),
      [](XImage* image) { XDestroyImage(image); });
  if (!image) return {};

  const auto channel = [](unsigned long pixel, unsigned long mask) {
    return static_cast<uint8_t>((pixel & mask) >> std::countr_zero(mask));
  };
  Bitmap picture(attributes.width, attributes.height);
  for (int y = 0; y < attributes.height; ++y) {
    for (int x = 0; x < attributes.width; ++x) {
      const unsigned long pixel = XGetPixel(image.get(), x, y);
      picture.At(x, attributes.height - 1 - y) = {channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                                                  channel(pixel, image->blue_mask), 255};
    }
  }
  return picture;
}

}  // namespace Engine
