#include "engine/graphics/display.h"

#include <algorithm>
#include <array>

#include "engine/core/frame_loop.h"
#include "engine/core/global.h"
#include "engine/device/device.h"
#include "engine/graphics/backend/frame_painter.h"
#include "engine/graphics/backend/window.h"

namespace Engine {
namespace {

struct OpenDisplay {
  explicit OpenDisplay(DisplayMode mode) : Mode(mode), Surface(mode == DisplayMode::Window) {
    if (mode != DisplayMode::OnDemand) Drawing = FrameLoop::Subscribe(FramePhase::Render, [this] { ShowFrame(); });
  }

  void ShowFrame() {
    Painter.Paint(Display::IsFullRedraw());
    // Without a window to wait for, the driver would pile up frames.
    if (Mode != DisplayMode::Window) return glFinish();
    // Unless the system lost them, the window goes on showing the last frame's pixels.
    const bool isExposed = Surface.TakeExposure();
    if (Painter.Painted().IsEmpty() && !isExposed) return;
    const Damage& changed = ChangedSinceShown(isExposed);
    Painter.CopyToWindow(changed.Areas());
    Surface.Present(changed);
  }

  /// What the window's framebuffer lacks of the picture: what changed in the frames since it was last shown.
  const Damage& ChangedSinceShown(bool isExposed) {
    std::rotate(Presented.rbegin(), Presented.rbegin() + 1, Presented.rend());
    Presented.front() = Painter.Painted();
    const auto age = static_cast<size_t>(Display::IsFullRedraw() || isExposed ? 0 : Surface.BackBufferAge());
    Copied.Restart(Screen::Size());
    if (age == 0 || age > Presented.size()) Copied.AddWholeScreen();
    for (size_t i = 0; i < age && i < Presented.size(); ++i) {
      for (const PixelArea& area : Presented[i].Areas()) Copied.Add(area);
    }
    return Copied;
  }

  const DisplayMode Mode;
  Window Surface;
  FramePainter Painter;
  /// What the last frames that reached the window changed, the latest first.
  std::array<Damage, 4> Presented;
  Damage Copied;
  Subscription Drawing;
};

struct FullRedraw {
  bool IsOn = false;
};

std::optional<OpenDisplay>& Slot() { return Global<std::optional<OpenDisplay>>::Get(); }

OpenDisplay& Current() {
  if (!Slot()) throw InvalidOperationError("No display is open.");
  return *Slot();
}

}  // namespace

void Display::Open(DisplayMode mode) {
  if (IsOpen()) throw InvalidOperationError("A display is open already.");
  Slot().emplace(mode);
}

bool Display::IsOpen() { return Slot().has_value(); }

void Display::PumpEvents() {
  if (IsOpen()) Current().Surface.PumpEvents();
}

Bitmap Display::ReadPixels() {
  OpenDisplay& display = Current();
  if (display.Mode == DisplayMode::OnDemand || !display.Painter.HasPainted()) display.Painter.Paint(IsFullRedraw());
  return display.Painter.ReadPixels();
}

int Display::DrawCalls() { return Current().Painter.DrawCalls(); }

bool Display::IsFullRedraw() { return Global<FullRedraw>::Get().IsOn; }

void Display::SetFullRedraw(bool isFull) { Global<FullRedraw>::Get().IsOn = isFull; }

}  // namespace Engine
