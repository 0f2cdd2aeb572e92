#pragma once

#include <span>
#include <string>

#include "engine/graphics/text/text_layout.h"

namespace Engine {

struct OverlayLabel {
  /// In screen pixels, but measured from the upper left corner downwards.
  Rect Area;
  std::string Text;
  int FontSize = 14;
  TextAlignment Alignment = TextAlignment::TopLeft;
  Color Tint;
};

/// Immediate-mode text above all cameras, for diagnostics. A label lasts one frame: show it from `OnFrame`.
class Overlay {
 public:
  static void Show(OverlayLabel label);
  /// Those of the current frame.
  static std::span<const OverlayLabel> Labels();

  /// `list` must take screen pixels.
  static void Draw(DrawList& list);
};

}  // namespace Engine
