/*
 * Collects labels in one shared list and lays each out afresh when drawn. Adding and reading both
 * go through LabelsOfThisFrame, so whichever comes first in a new frame drops the old labels.
 */
#include "engine/graphics/text/overlay.h"

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/device/device.h"

namespace Engine {
namespace {

struct ShownLabels {
  int64_t Frame = 0;
  std::vector<OverlayLabel> List;
};

std::vector<OverlayLabel>& LabelsOfThisFrame() {
  ShownLabels& shown = Global<ShownLabels>::Get();
  // The exchange stores the current frame and returns the previous one, so the list is cleared
  // once per frame.
  if (std::exchange(shown.Frame, Clock::FrameCount()) != Clock::FrameCount()) shown.List.clear();
  return shown.List;
}

}  // namespace

void Overlay::Show(OverlayLabel label) { LabelsOfThisFrame().push_back(std::move(label)); }

std::span<const OverlayLabel> Overlay::Labels() { return LabelsOfThisFrame(); }

void Overlay::Draw(DrawList& list) {
  for (const OverlayLabel& label : Labels()) {
    Rect box = label.Area;
    // Flips to upward coordinates: on a screen 1080 high, a label from 10 to 30 starts at 1050.
    box.y = Screen::Size().y - label.Area.Max().y;
    TextLayout layout;
    layout.Update(label.Text, {.FontSize = static_cast<float>(label.FontSize), .Alignment = label.Alignment}, box);
    list.SetTint(label.Tint);
    layout.Draw(list);
  }
}

}  // namespace Engine
