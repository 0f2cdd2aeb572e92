#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "framework/model.h"

namespace ObelModel {

/// Draws from the application's random numbers.
class RandomHelper {
 public:
  static uint64_t RandUInt64() { return Random::Bits(); }
  static int64_t RandInt64() { return static_cast<int64_t>(Random::Bits()); }
  /// From `lower` up to but not including `upper`. Throws `ArgumentOutOfRangeError` when `lower` is the greater.
  static int RandomNumber(int lower, int upper);
  /// An index, each as likely as its weight; 0 when there is no weight at all.
  static int RandomList(const std::optional<std::vector<int>>& weights);

  static void Describe(TypeBuilder<RandomHelper>& type);
};

}  // namespace ObelModel
