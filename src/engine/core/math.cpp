/*
 * Parses hex colours, lists the members of `Rect` for reflection and converts doubles to `int`
 * without overflow.
 */
#include "engine/core/math.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/reflection.h"

namespace Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  // Stops at the first character that is no hex digit, so a bad one leaves `ptr` short of the end.
  // Eight digits just fit 32 bits.
  if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
  // "#FF8000" becomes FF8000FF, which is opaque.
  if (text.size() == 7) rgba = rgba << 8 | 0xFF;
  return FromVector(Vector4(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF) / 255.0f);
}

void Rect::Describe(TypeBuilder<Rect>& type) {
  type.Field("x", &Rect::x)
      .Field("y", &Rect::y)
      .Field("width", &Rect::width)
      .Field("height", &Rect::height)
      .Constructor<float, float, float, float>();
}

int Truncate(double number) {
  using Limits = std::numeric_limits<int>;
  // NaN is tested first because it would pass through `Clamp` unchanged.
  return std::isnan(number) ? 0 : static_cast<int>(Clamp<double>(number, Limits::min(), Limits::max()));
}

}  // namespace Engine
