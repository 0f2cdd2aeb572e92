/*
 * Declares the entries that start libnimbexcore from a byte buffer and read settings by key; none
 * takes a handle, so all callers in the process share one state.
 */
#pragma once

// The entries of libnimbexcore. Texts are NUL-terminated UTF-8 and truth values are 32-bit integers.

#include <cstdint>

#include "engine/device/native_host.h"

OBEL_NATIVE_EXPORT int32_t nimbexcore_init(const uint8_t* buffer, int32_t size);
OBEL_NATIVE_EXPORT void nimbexcore_setLogLevel(int32_t level);
OBEL_NATIVE_EXPORT int32_t nimbexcore_configure_seturl(const char* url);
OBEL_NATIVE_EXPORT int32_t nimbexcore_configure_clear();
OBEL_NATIVE_EXPORT void nimbexcore_releaseInstance();

OBEL_NATIVE_EXPORT int32_t tolmar_remoteconfig_GetInt(const char* key, int32_t fallback);
OBEL_NATIVE_EXPORT int64_t tolmar_remoteconfig_GetLong(const char* key, int64_t fallback);
// The text goes into the caller's buffer, so nothing has to be freed; `capacity` is the room
// there, in contrast to the getters that return their value.
OBEL_NATIVE_EXPORT int32_t tolmar_remoteconfig_GetString(const char* key, char* buffer, int32_t capacity,
                                                         const char* fallback);
OBEL_NATIVE_EXPORT int32_t tolmar_remoteconfig_GetBool(const char* key, int32_t fallback);
OBEL_NATIVE_EXPORT double tolmar_remoteconfig_GetDouble(const char* key, double fallback);
