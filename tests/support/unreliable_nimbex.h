#pragma once

#include <cstdint>

#include "engine/device/native_host.h"

/// The one entry that the tests' own libnimbex adds: from now on each read gets these bytes and claims that size.
OBEL_NATIVE_EXPORT void unreliable_set_answer(const uint8_t* bytes, int32_t length, int32_t reportedSize);
