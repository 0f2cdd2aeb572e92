/*
 * Turns the byte count last given to `SetSize` into one difference a second while the counter
 * runs, and averages the kept differences into a speed.
 */
#include "sdk/cloud/update/manager/ferrow_speed_counter.h"

#include "engine/core/clock.h"

namespace Nimbex {

void FerrowSpeedCounter::StartSpeedCounter() {
  doTimer = true;
  mSpeedCountList.clear();
  lastCurrentSize = currentSize;
}

void FerrowSpeedCounter::StopSpeedCounter() {
  doTimer = false;
  mSpeedCountList.clear();
}

void FerrowSpeedCounter::SpeedCounter() {
  constexpr size_t KeptSamples = 5;
  if (!doTimer) return;
  timer -= Engine::Clock::Delta();
  if (timer > 0) return;

  timer = 1;
  if (mSpeedCountList.size() == KeptSamples) mSpeedCountList.pop_front();
  mSpeedCountList.push_back(currentSize - lastCurrentSize);
  lastCurrentSize = currentSize;
}

uint32_t FerrowSpeedCounter::GetSpeed() const {
  uint64_t weighted = 0;
  uint64_t weights = 0;
  for (uint64_t place = 1; place <= mSpeedCountList.size(); ++place) {
    // The weight is the square of the place, so samples of 100 and then 200 give (1 * 100 + 4 *
    // 200) / 5 = 180.
    weighted += place * place * mSpeedCountList[place - 1];
    weights += place * place;
  }
  return weights == 0 ? 0 : weighted / weights;
}

}  // namespace Nimbex
