#pragma once

#include <cstdint>
#include <deque>

namespace Nimbex {

/// Measures a download by sampling its byte count once a second. Counts are taken modulo 2^32.
class FerrowSpeedCounter {
 public:
  /// Starts afresh, measuring from the count that was set last.
  void StartSpeedCounter();
  void StopSpeedCounter();
  void SetSize(uint32_t size) { currentSize = size; }
  /// The tick of each frame.
  void SpeedCounter();

  /// Bytes a second over the last five samples, the newer ones weighing more.
  uint32_t GetSpeed() const;
  /// The last sample alone.
  uint32_t GetCurrentSpeed() const { return mSpeedCountList.empty() ? 0 : mSpeedCountList.back(); }

 private:
  uint32_t currentSize = 0;
  uint32_t lastCurrentSize = 0;
  /// The bytes of each second, the oldest first.
  std::deque<uint32_t> mSpeedCountList;
  bool doTimer = false;
  /// Seconds until the next sample.
  float timer = 1;
};

}  // namespace Nimbex
