#pragma once

// Two optional entries through which a native library learns about the run that it is part of.

#define OBEL_NATIVE_EXPORT extern "C" __attribute__((visibility("default")))

/// Called before the first entry is used in a run.
OBEL_NATIVE_EXPORT void obel_host_attach(const char* dataFolder, const char* streamingAssetsFolder);
/// Called after the last use. The library stops its threads, forgets its callbacks and drops its state.
OBEL_NATIVE_EXPORT void obel_host_detach();
