#pragma once

#include <string_view>

#include "engine/graphics/bitmap.h"

namespace Engine {

/// Paints an SVG document so that it fills a bitmap of that size; throws `FormatError`.
Bitmap PaintSvg(std::string_view document, int width, int height);
/// The bitmap at another size, smoothly.
Bitmap Stretch(const Bitmap& bitmap, int width, int height);

}  // namespace Engine
