/*
 * Draws all numbers from one generator per application, so each call advances the sequence that
 * the others see.
 */
#include "engine/core/random.h"

#include <random>

#include "engine/core/global.h"
#include "engine/core/reflection.h"

namespace Engine {
namespace {

// Starts from the system's entropy until `Seed` replaces the state.
struct Generator {
  std::mt19937_64 Next{std::random_device()()};
};

}  // namespace

void Random::Seed(uint64_t seed) { Global<Generator>::Get().Next.seed(seed); }

uint64_t Random::Bits() { return Global<Generator>::Get().Next(); }

int Random::Range(int min, int max) {
  // The distribution includes both bounds, hence `max - 1`; the test before it keeps that from
  // overflowing.
  return min < max ? std::uniform_int_distribution(min, max - 1)(Global<Generator>::Get().Next) : min;
}

float Random::Range(float min, float max) {
  // 24 bits are the full precision of a float.
  return Lerp(min, max, std::generate_canonical<float, 24>(Global<Generator>::Get().Next));
}

void Random::Describe(TypeBuilder<Random>& type) {
  type.Static("Range", [](int min, int max) { return Range(min, max); }).Static("Range", [](float min, float max) {
    return Range(min, max);
  });
}

}  // namespace Engine
