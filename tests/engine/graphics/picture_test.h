#pragma once

#include <cstdlib>

#include "engine/assets/content.h"
#include "engine/core/text.h"
#include "engine/graphics/display.h"
#include "support/engine_test.h"

namespace Engine {

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << Format("#{0:X2}{1:X2}{2:X2}{3:X2}", pixel.r, pixel.g, pixel.b, pixel.a);
}

/// Matches a pixel whose channels are close to those of "#RRGGBB".
MATCHER_P(Shows, hex, "") {
  const Vector4 difference = glm::abs(arg.ToColor().ToVector() - Color::FromHex(hex).value().ToVector());
  return glm::all(glm::lessThan(difference, Vector4(0.03f)));
}

/// A screen of 200 by 100 pixels. "square.svg" is white and one unit wide.
class PictureTest : public EngineTest {
 protected:
  PictureTest() {
    Screen::Resize(200, 100);
    WriteSvg("square.svg", R"(width="100" height="100")", R"(<rect width="100" height="100" fill="#fff"/>)");
  }

  void WriteSvg(const std::string& file, std::string_view attributes, std::string_view shapes) {
    WriteContent(file, Format("<svg {0}>{1}</svg>", attributes, shapes));
  }

  /// Opens the objects under "Camera", which sees the default layer on black at 100 pixels a unit.
  void Show(std::string_view objects) {
    if (!Display::IsOpen()) Display::Open();
    OpenScene(Format(R"([{0}, {1}])", R"({"name": "Camera", "behaviours": [
      {"type": "Camera", "OrthographicSize": 0.5, "Layers": ["Default"], "IsPostProcessed": true}]})",
                     objects));
  }

  static Pixel PixelAt(int x, int y) { return Display::ReadPixels().At(x, y); }

  /// The number of pixels in which the two pictures differ by more than one in a channel, or -1 for other sizes.
  static int64_t Differences(const Bitmap& first, const Bitmap& second) {
    if (first.Width() != second.Width() || first.Height() != second.Height()) return -1;
    int64_t count = 0;
    for (size_t i = 0; i < first.Pixels().size(); ++i) {
      const Pixel a = first.Pixels()[i];
      const Pixel b = second.Pixels()[i];
      count += std::abs(a.r - b.r) > 1 || std::abs(a.g - b.g) > 1 || std::abs(a.b - b.b) > 1;
    }
    return count;
  }
};

}  // namespace Engine
