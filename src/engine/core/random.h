#pragma once

#include <cstdint>

namespace Engine {

template <class T>
class TypeBuilder;

/// The application's random numbers; a seed makes a run repeatable. Main thread only, and not for secrets.
class Random {
 public:
  static void Seed(uint64_t seed);

  static uint64_t Bits();
  /// Uniform from `min` up to but not including `max`; `min` when the range is empty.
  static int Range(int min, int max);
  /// Uniform between the two bounds, in either order.
  static float Range(float min, float max);

  static void Describe(TypeBuilder<Random>& type);
};

}  // namespace Engine
