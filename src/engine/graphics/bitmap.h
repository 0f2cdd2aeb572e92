#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/math.h"

namespace Engine {

/// A colour with eight bits a channel, not premultiplied. Transparent by default.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel FromColor(Color color);
  Color ToColor() const { return Color::FromVector(Vector4(r, g, b, a) / 255.0f); }

  bool operator==(const Pixel&) const = default;
};

/// A rectangle of pixels in memory. As on the screen, (0, 0) is the lower left one.
class Bitmap {
 public:
  static constexpr int LongestSide = 8192;

  Bitmap() = default;
  /// Throws `ArgumentOutOfRangeError` unless both sides are from 1 to `LongestSide`.
  Bitmap(int width, int height, Pixel fill = {});

  /// Reads PNG or JPEG data; throws `FormatError`.
  static Bitmap Decode(ByteView data);
  Bytes EncodePng() const;
  /// `quality` runs from 1 to 100. Opacity is dropped.
  Bytes EncodeJpeg(int quality) const;

  int Width() const { return _width; }
  int Height() const { return _height; }
  /// Throws `IndexOutOfRangeError` outside the bitmap.
  Pixel& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
  const Pixel& At(int x, int y) const { return _pixels[IndexOf(x, y)]; }
  /// Row by row, from the bottom up.
  std::span<Pixel> Pixels() { return _pixels; }
  std::span<const Pixel> Pixels() const { return _pixels; }

  /// Copies `source` so that its lower left pixel lands on (x, y). What falls outside is dropped.
  void Paste(const Bitmap& source, int x, int y);

 private:
  size_t IndexOf(int x, int y) const;

  int _width = 0;
  int _height = 0;
  std::vector<Pixel> _pixels;
};

}  // namespace Engine
