/*
 * Declares the entries for starting the agent, reporting events and reading or overriding device
 * information. No call takes a handle, so settings made by one part of the program hold for all
 * the others.
 */
#pragma once

// The entries of libQuorlAgent, which may be called on any thread. Texts are NUL-terminated UTF-8 and truth values are
// 32-bit integers. The caller releases a returned text with `free`.

#include <cstdint>

#include "engine/device/native_host.h"

OBEL_NATIVE_EXPORT int32_t quorl_initialize(const char* appId, const char* appChannel, int32_t isTest);
OBEL_NATIVE_EXPORT void quorl_release_instance();
OBEL_NATIVE_EXPORT void quorl_enable_report(int32_t enable);
OBEL_NATIVE_EXPORT void quorl_enable_device_info(int32_t enable);
OBEL_NATIVE_EXPORT void quorl_enable_http_proxy(int32_t enable);
OBEL_NATIVE_EXPORT void quorl_set_log(int32_t level);
OBEL_NATIVE_EXPORT void quorl_set_router_address(int32_t isTest, const char* url);

// Each call hands over a text that the caller must free. Keep the pointer, copy the text and then
// call `free`; building a string straight from the call leaks it.
OBEL_NATIVE_EXPORT char* quorl_get_uid();
OBEL_NATIVE_EXPORT char* quorl_get_session_id();
OBEL_NATIVE_EXPORT char* quorl_get_sdk_version();

// Nothing comes back from this call, whereas the two real-time variants below return a result.
// `length` bounds the data, which therefore needs no NUL.
OBEL_NATIVE_EXPORT void quorl_report_event(int32_t srcId, const char* eventName, const uint8_t* data, int32_t length,
                                           int32_t isBinary);
OBEL_NATIVE_EXPORT int32_t quorl_real_time_report_kv_event(int32_t srcId, const char* eventName, const uint8_t* data,
                                                           int32_t length, int32_t goOffline);
OBEL_NATIVE_EXPORT int32_t quorl_real_time_report_bin_event(int32_t srcId, const char* eventName, const uint8_t* data,
                                                            int32_t length, int32_t goOffline);
OBEL_NATIVE_EXPORT void quorl_report_apple_asa_event();
OBEL_NATIVE_EXPORT void quorl_report_login(int32_t platform, const char* openId);
OBEL_NATIVE_EXPORT void quorl_upload_file(int32_t srcId, const char* eventName, const uint8_t* data, int32_t length,
                                          const char* dstFileName, int32_t forceSaveCadri);

// The caller frees this text as well; the number and truth value getters below return plain
// values.
OBEL_NATIVE_EXPORT char* quorl_get_string_device_info(const char* key);
// There is no separate status, so the value alone cannot tell a missing key from a stored number.
OBEL_NATIVE_EXPORT int64_t quorl_get_long_device_info(const char* key);
OBEL_NATIVE_EXPORT int32_t quorl_get_bool_device_info(const char* key);
OBEL_NATIVE_EXPORT int32_t quorl_set_string_device_info(const char* key, const char* value);
OBEL_NATIVE_EXPORT int32_t quorl_set_long_device_info(const char* key, int64_t value);
OBEL_NATIVE_EXPORT int32_t quorl_set_bool_device_info(const char* key, int32_t value);
