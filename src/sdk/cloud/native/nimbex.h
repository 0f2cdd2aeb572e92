#pragma once

// The entries of libnimbex. Texts are NUL-terminated UTF-8, truth values are 32-bit integers, and whatever a pointer
// refers to is valid for the call only.

#include <cstdint>

#include "engine/device/native_host.h"

// Start-up and the per-frame pump, inside which the library makes its calls to objects.

OBEL_NATIVE_EXPORT void nimbex_target_engine_update();
