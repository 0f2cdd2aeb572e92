#pragma once

#include "engine/core/math.h"
#include "engine/core/waits.h"
#include "framework/model.h"

namespace ObelModel {

/// A wait on the platform's timer, which the time scale does not affect. A wait of no time is already complete.
inline Task<> RealWait(int milliseconds, CancellationToken token = {}) {
  if (milliseconds > 0) co_await RealDelay(Milliseconds(milliseconds), token);
}

/// Drops the fraction of a millisecond.
inline int WholeMilliseconds(float seconds) { return Truncate(seconds * 1000); }

}  // namespace ObelModel
