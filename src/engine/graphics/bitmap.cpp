/*
 * Stores a picture as one array of pixels, row after row, and copies one picture into another.
 * `Paste` clips to the overlap before it calls `At`, whose bounds check lies in `IndexOf`.
 */
#include "engine/graphics/bitmap.h"

#include "engine/core/text.h"

namespace Engine {

Pixel Pixel::FromColor(Color color) {
  // Written so that NaN becomes 0.
  const auto channel = [](float value) {
    // The factor lets 1 reach 255 without passing it; 0.5 gives 127.
    return static_cast<uint8_t>(value > 0 ? std::min(value, 1.0f) * 255.999f : 0);
  };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

Bitmap::Bitmap(int width, int height, Pixel fill) : _width(width), _height(height) {
  if (std::min(width, height) < 1 || std::max(width, height) > LongestSide) {
    throw ArgumentOutOfRangeError(Format("A picture cannot be {0} by {1} pixels.", width, height));
  }
  _pixels.assign(static_cast<size_t>(width) * height, fill);
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
  if (x >= _width || y >= _height || x <= -source._width || y <= -source._height) return;
  // Pasting a width of 10 into 5 at x = -3 gives left 0 and count 5, read from the source's column
  // 3.
  const int left = std::max(x, 0);
  const int count = std::min(x + source._width, _width) - left;
  for (int row = std::max(y, 0); row < std::min(y + source._height, _height); ++row) {
    std::copy_n(&source.At(left - x, row - y), count, &At(left, row));
  }
}

size_t Bitmap::IndexOf(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) {
    throw IndexOutOfRangeError(Format("({0}, {1}) is outside the picture.", x, y));
  }
  return static_cast<size_t>(y) * _width + x;
}

}  // namespace Engine
