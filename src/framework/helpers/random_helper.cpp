#include "framework/helpers/random_helper.h"

#include <numeric>

#include "engine/core/reflection.h"

namespace ObelModel {

int RandomHelper::RandomNumber(int lower, int upper) {
  if (lower > upper) throw ArgumentOutOfRangeError("The lower bound is above the upper bound.");
  return Random::Range(lower, upper);
}

int RandomHelper::RandomList(const std::optional<std::vector<int>>& weights) {
  if (!weights) throw NullReferenceError("Random List is null!");
  const int64_t sum = std::accumulate(weights->begin(), weights->end(), int64_t{0});
  if (sum <= 0) return 0;
  auto draw = static_cast<int64_t>(Random::Bits() % static_cast<uint64_t>(sum));
  int index = 0;
  for (; draw >= (*weights)[index]; ++index) draw -= (*weights)[index];
  return index;
}

void RandomHelper::Describe(TypeBuilder<RandomHelper>& type) {
  type.Static("RandUInt64", &RandUInt64)
      .Static("RandInt64", &RandInt64)
      .Static("RandomNumber", &RandomNumber)
      .Static("RandomList", &RandomList);
}

}  // namespace ObelModel
