#pragma once

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

namespace Engine {

template <class T>
class TypeBuilder;

// x points right, y up and z into the screen. All of these start as zero (the matrix as the identity).
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix = glm::mat4;

/// Channels from 0 to 1, not premultiplied. Opaque white by default.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> FromHex(std::string_view text);
  static Color FromVector(Vector4 channels) { return {channels.x, channels.y, channels.z, channels.w}; }
  Vector4 ToVector() const { return {r, g, b, a}; }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
};

/// An upright rectangle; (x, y) is its lower left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return Min() + Size() / 2.0f; }
  bool Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }

  bool operator==(const Rect&) const = default;
  static void Describe(TypeBuilder<Rect>& type);
};

/// Unlike `std::clamp` it is defined when `min` is above `max`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
  return value < min ? min : std::min(value, max);
}

/// `t` is clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp(t, 0.0f, 1.0f);
}
inline Color Lerp(const Color& from, const Color& to, float t) {
  return Color::FromVector(Lerp(from.ToVector(), to.ToVector(), t));
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vector();
}

/// Drops the fraction. Values outside the range saturate and NaN gives 0, where a cast would be undefined.
int Truncate(double number);

}  // namespace Engine
