#pragma once

#include "sdk/account/bridge/adapter_entries.h"

/// The one entry that the tests' own adapter adds: the calls made since the last time, one a line.
OBEL_NATIVE_EXPORT char* recording_take_calls();
