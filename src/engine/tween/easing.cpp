#include "engine/tween/easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// Four arcs, each a quarter as high as the next; the last is cut off at its top.
float Bounce(float time) {
  constexpr float Length = 2.75f;
  const float position = time * Length;
  float start = 0;
  float radius = 0.125f;
  for (; position > start + 2 * radius; radius *= 2) start += 2 * radius;
  const float fromTop = position - start - radius;
  return radius * radius - fromTop * fromTop;
}

/// The `In` form of each shape, in the order of `Easing`. The other two forms are mirror images of it.
constexpr std::array<float (*)(float), 7> Shapes{
    [](float time) { return 1 - std::cos(time * Pi / 2); },
    [](float time) { return time * time; },
    [](float time) { return time * time * time; },
    [](float time) { return std::exp2(10 * time - 10); },
    [](float time) { return time * time * (2.70158f * time - 1.70158f); },
    [](float time) { return std::exp2(10 * time - 10) * std::cos((1 - time) * 2 * Pi / 0.3f); },
    &Bounce,
};

}  // namespace

float Eased(Easing easing, float time) {
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  const size_t index = static_cast<size_t>(easing) - static_cast<size_t>(Easing::InSine);
  if (index / 3 >= Shapes.size()) return time;

  const auto shape = Shapes[index / 3];
  switch (index % 3) {
    case 0: return shape(time);
    case 1: return 1 - shape(1 - time);
    default: return time < 0.5f ? shape(2 * time) / 2 : 1 - shape(2 - 2 * time) / 2;
  }
}

}  // namespace Engine
