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
    Painter.emplace();
    if (mode != DisplayMode::OnDemand) Drawing = FrameLoop::Subscribe(FramePhase::Render, [this] { ShowFrame(); });
  }

  void ShowFrame() {
    if (Surface.IsContextLost()) RenewContext();
    if (Mode != DisplayMode::Window) {
      Painter->Paint(Display::IsFullRedraw());
      // Without a window to wait for, the driver would pile up frames.
      return glFinish();
    }

    // Unless the system lost them, the window goes on showing the last frame's pixels.
    const bool isExposed = Surface.TakeExposure();
    Painter->Paint(Display::IsFullRedraw());
    if (Painter->Changes().IsEmpty() && !isExposed) return;

    // The framebuffer is given what changed, and what it lacks of the frames before.
    Shown = Painter->Changes();
    for (const PixelArea& area : Lacking(Surface.BackBufferAge()).Areas()) Shown.Add(area);
    Painter->CopyToWindow(Shown.Areas());
    if (isExposed) Shown.AddWholeScreen();
    std::rotate(Presented.rbegin(), Presented.rbegin() + 1, Presented.rend());
    Presented.front() = Painter->Changes();
    Surface.Present(Shown);
  }

  /// What the window's framebuffer lacks of the last frame that it showed, when it holds the frame shown `age` presents
  /// ago: what the frames shown since changed. An age of 0 is unknown, and the framebuffer lacks all.
  const Damage& Lacking(int age) {
    Missing.Restart(Screen::Size());
    if (age == 0 || static_cast<size_t>(age) > Presented.size() + 1) Missing.AddWholeScreen();
    for (size_t i = 0; i + 1 < static_cast<size_t>(age) && i < Presented.size(); ++i) {
      for (const PixelArea& area : Presented[i].Areas()) Missing.Add(area);
    }
    return Missing;
  }

  /// What was made in the context goes before it, so that it is not deleted in the new one, and the next frame is
  /// painted whole.
  void RenewContext() {
    Painter.reset();
    Surface.RenewContext();
    Painter.emplace();
  }

  const DisplayMode Mode;
  Window Surface;
  std::optional<FramePainter> Painter;
  /// What the last frames that reached the window changed, the latest first.
  std::array<Damage, 4> Presented;
  Damage Missing;
  Damage Shown;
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
  if (display.Mode == DisplayMode::OnDemand || !display.Painter->HasPainted()) display.Painter->Paint(IsFullRedraw());
  return display.Painter->ReadPixels();
}

int Display::DrawCalls() { return Current().Painter->DrawCalls(); }

void Display::RenewContext() { Current().RenewContext(); }

bool Display::IsFullRedraw() { return Global<FullRedraw>::Get().IsOn; }

void Display::SetFullRedraw(bool isFull) { Global<FullRedraw>::Get().IsOn = isFull; }

}  // namespace Engine
