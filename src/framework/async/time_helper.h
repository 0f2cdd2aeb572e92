#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/clock.h"
#include "engine/core/reflection.h"
#include "framework/model.h"

namespace ObelModel {

/// The time since 1970-01-01 00:00:00 UTC, in milliseconds unless the name says seconds.
class TimeHelper {
 public:
  static int64_t ClientNow() { return duration_cast<Milliseconds>(Clock::UtcNow().time_since_epoch()).count(); }
  static int64_t ClientNowSeconds() { return ClientNow() / 1000; }
  static int64_t Now() { return ClientNow(); }

  static void Describe(TypeBuilder<TimeHelper>& type) {
    type.Static("ClientNow", &ClientNow).Static("ClientNowSeconds", &ClientNowSeconds).Static("Now", &Now);
  }
};

}  // namespace ObelModel
