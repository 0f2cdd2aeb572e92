/*
 * Declares the C functions that the SDK calls in libnimbex and the function types through which
 * the library calls back. Callers reach them through `NIMBEX_ENTRY`, so names and parameter types
 * must match the library exactly. Objects and connectors are named by 64-bit ids that the caller
 * passes in. Settings cross as bytes with a length, and calls to objects come back through the
 * registered delegates with the id in front.
 */
#pragma once

// The entries of libnimbex. Texts are NUL-terminated UTF-8, truth values are 32-bit integers, and whatever a pointer
// refers to is valid for the call only. A size that is passed by pointer is a capacity going in and the used size
// coming out.

#include <cstdint>

#include "engine/device/native_host.h"

// Start-up, and the per-frame pump inside which the library makes all of the calls back that are declared here.

using NimbexLogDelegate = void (*)(int32_t priority, const char* text);

OBEL_NATIVE_EXPORT int32_t nimbex_init(const uint8_t* info, int32_t length);
OBEL_NATIVE_EXPORT void nimbex_quit();
// The library keeps the function beyond this call, unlike other pointers. It must not throw into
// native frames, which is what `NativeCallback` takes care of.
OBEL_NATIVE_EXPORT void nimbex_setZentorLogger(int32_t priority, NimbexLogDelegate callback);
OBEL_NATIVE_EXPORT void nimbex_setLogLevel(int32_t priority);
OBEL_NATIVE_EXPORT int32_t nimbex_switchplugin(const char* name);
// Takes the path as bytes with a length, unlike the texts that end at a NUL, so the length decides
// where it ends.
OBEL_NATIVE_EXPORT void nimbex_set_engine_plugin_path(const uint8_t* path, int32_t length);
OBEL_NATIVE_EXPORT void nimbex_setUserInfo(const uint8_t* info, int32_t length);
OBEL_NATIVE_EXPORT void nimbex_target_engine_enable_ui_update();
OBEL_NATIVE_EXPORT void nimbex_target_engine_update();
OBEL_NATIVE_EXPORT int32_t nimbex_utils_get_res_id(const char* name, const char* type);

// Objects that the library reaches by id

using NimbexSendMessageDelegate = void (*)(uint64_t id, const char* function, const char* param);
using NimbexSendStructDelegate = void (*)(uint64_t id, const char* function, void* param);
using NimbexSendResultDelegate = void (*)(uint64_t id, const char* function, int32_t result);
using NimbexSendResultStructDelegate = void (*)(uint64_t id, const char* function, const uint8_t* result,
                                                int32_t resultLength);
using NimbexSendBufferDelegate = void (*)(uint64_t id, const char* function, const uint8_t* buffer, int32_t length);
using NimbexSendResultBufferDelegate = void (*)(uint64_t id, const char* function, int32_t result,
                                                const uint8_t* buffer, int32_t length);
using NimbexSendResultStructBufferDelegate = void (*)(uint64_t id, const char* function, const uint8_t* result,
                                                      int32_t resultLength, const uint8_t* buffer, int32_t length);
using NimbexSendVoidMethodDelegate = void (*)(uint64_t id, int32_t method);
using NimbexSendVoidMethodParamDelegate = void (*)(uint64_t id, int32_t method, const char* param);
using NimbexSendVoidMethodBufferDelegate = void (*)(uint64_t id, int32_t method, const uint8_t* buffer, int32_t length);

// The ten setters from here on take functions of the same shapes as the static `onSend` functions
// of `ZentorObjectManager`. The id picks the object, and the name or number picks the method.
OBEL_NATIVE_EXPORT void nimbex_set_SendMessageCallback(NimbexSendMessageDelegate callback);
// No length comes with the pointer, so the receiving method has to know what it points to, and
// must copy whatever it wants to keep.
OBEL_NATIVE_EXPORT void nimbex_set_SendStructCallback(NimbexSendStructDelegate callback);
OBEL_NATIVE_EXPORT void nimbex_set_SendResultCallback(NimbexSendResultDelegate callback);
OBEL_NATIVE_EXPORT void nimbex_set_SendResultStructCallback(NimbexSendResultStructDelegate callback);
OBEL_NATIVE_EXPORT void nimbex_set_SendBufferCallback(NimbexSendBufferDelegate callback);
OBEL_NATIVE_EXPORT void nimbex_set_SendResultBufferCallback(NimbexSendResultBufferDelegate callback);
// Carries two separate buffers, each followed by its own length.
OBEL_NATIVE_EXPORT void nimbex_set_SendResultStructBufferCallback(NimbexSendResultStructBufferDelegate callback);
// This and the next two pick the method by number instead of by name, so both sides must agree on
// the numbering.
OBEL_NATIVE_EXPORT void nimbex_set_SendVoidMethodCallback(NimbexSendVoidMethodDelegate callback);
OBEL_NATIVE_EXPORT void nimbex_set_SendVoidMethodParamCallback(NimbexSendVoidMethodParamDelegate callback);
OBEL_NATIVE_EXPORT void nimbex_set_SendVoidMethodBufferCallback(NimbexSendVoidMethodBufferDelegate callback);
// Makes an id known to the library, so that it can address calls to that object.
OBEL_NATIVE_EXPORT void nimbex_add_PlatformObject(uint64_t id, const char* className);
// Takes the id that was given to `nimbex_add_PlatformObject`. A call that still names an id the
// manager does not know is dropped there.
OBEL_NATIVE_EXPORT void nimbex_remove_PlatformObject(uint64_t id);

// Network state and names

using NimbexNetworkChangedDelegate = void (*)(int32_t state);

OBEL_NATIVE_EXPORT int32_t nimbex_network_GetNetworkState();
// The capacity goes by value here, so no used size can come back through it.
OBEL_NATIVE_EXPORT int32_t nimbex_network_GetDetailNetworkInfo(uint8_t* buffer, int32_t capacity);
OBEL_NATIVE_EXPORT void nimbex_network_SetNetworkChangedCallback(NimbexNetworkChangedDelegate callback);
OBEL_NATIVE_EXPORT int32_t nimbex_dns_localdns(uint64_t id, int32_t proto, int32_t version, const char* domain);

// The first-generation connector

OBEL_NATIVE_EXPORT int32_t nimbex_connector_create(uint64_t id, int32_t type, int32_t manualUpdate,
                                                   int32_t autoReconnect, int32_t modeMask);
// The id is the one given to `nimbex_connector_create`, which takes an id and does not hand out a
// handle.
OBEL_NATIVE_EXPORT int32_t nimbex_connector_initialize(uint64_t id, int32_t type, const uint8_t* info, int32_t length);
OBEL_NATIVE_EXPORT int32_t nimbex_connector_connect(uint64_t id, int32_t channel, const char* url, int32_t clearBuffer);
// Several addresses cross as one block of bytes with a length, where `nimbex_connector_connect`
// takes a single text.
OBEL_NATIVE_EXPORT int32_t nimbex_connector_connectIPs(uint64_t id, int32_t channel, const uint8_t* urls,
                                                       int32_t length, int32_t clearBuffer);
OBEL_NATIVE_EXPORT int32_t nimbex_connector_relayconnect(uint64_t id);
OBEL_NATIVE_EXPORT int32_t nimbex_connector_disconnect(uint64_t id);
OBEL_NATIVE_EXPORT int32_t nimbex_connector_writeData(uint64_t id, const uint8_t* data, int32_t length, int32_t rawUdp);
OBEL_NATIVE_EXPORT int32_t nimbex_connector_writeRoute(uint64_t id, const uint8_t* data, int32_t length,
                                                       int32_t routeType, const uint8_t* route, int32_t routeLength);
// Set the size to the capacity before every call. If a 4096-byte buffer receives 300 bytes, the
// size comes back as 300, and reusing it unchanged would offer only 300 bytes to the next read.
OBEL_NATIVE_EXPORT int32_t nimbex_connector_readData(uint64_t id, uint8_t* buffer, int32_t* size, int32_t rawUdp);
OBEL_NATIVE_EXPORT int32_t nimbex_connector_sendPing(uint64_t id);
OBEL_NATIVE_EXPORT void nimbex_connector_set_authInfo(uint64_t id, int32_t type, const char* appId, int32_t channel,
                                                      const char* openId, const char* token, const char* extInfo);
OBEL_NATIVE_EXPORT void nimbex_connector_set_protocol_version(uint64_t id, int32_t headVersion, int32_t bodyVersion);
OBEL_NATIVE_EXPORT int32_t nimbex_connector_set_clientType(uint64_t id, int32_t type);
OBEL_NATIVE_EXPORT void nimbex_connector_setRouteInfo(uint64_t id, int32_t routeType, const uint8_t* route,
                                                      int32_t length);
OBEL_NATIVE_EXPORT void nimbex_connector_set_syncInfo(uint64_t id, uint32_t reserve, const uint8_t* data,
                                                      int32_t length);
OBEL_NATIVE_EXPORT int32_t nimbex_connector_get_connectedInfo(uint64_t id, uint8_t* buffer, int32_t capacity);
OBEL_NATIVE_EXPORT void nimbex_connector_clear_observer(uint64_t id);
// The only entry here that returns a pointer. Its type is not declared, so the caller must know
// what to cast it to.
OBEL_NATIVE_EXPORT void* qlix_connector_get_factory_instance();

// The second-generation connector

OBEL_NATIVE_EXPORT int32_t nimbex_vx9connector_create(uint64_t id, int32_t manualUpdate);
OBEL_NATIVE_EXPORT int32_t nimbex_vx9connector_initialize(uint64_t id, const uint8_t* info, int32_t length);
OBEL_NATIVE_EXPORT int32_t nimbex_vx9connector_connect(uint64_t id, const char* url, int32_t clearBuffer);
// Two neighbouring truth values of the same type: the compiler does not notice if they are
// swapped.
OBEL_NATIVE_EXPORT int32_t nimbex_vx9connector_relayconnect(uint64_t id, int32_t force, int32_t clearBuffer);
OBEL_NATIVE_EXPORT int32_t nimbex_vx9connector_disconnect(uint64_t id);
OBEL_NATIVE_EXPORT int32_t nimbex_vx9connector_canRelayconnect(uint64_t id);
// Only the header comes with a length; the body pointer crosses without one, unlike in
// `nimbex_connector_writeData`.
OBEL_NATIVE_EXPORT int32_t nimbex_vx9connector_writeData(uint64_t id, const uint8_t* body, const uint8_t* header,
                                                         int32_t headerLength);
// Body and header each have a size that is a capacity going in and a used size coming out, so both
// need setting before each call.
OBEL_NATIVE_EXPORT int32_t nimbex_vx9connector_readData(uint64_t id, uint8_t* body, int32_t* bodySize, uint8_t* header,
                                                        int32_t* headerSize);

// The server directory

OBEL_NATIVE_EXPORT int32_t nimbex_sevrin_initialize(const uint8_t* info, int32_t length);
// The directory has an update entry of its own, as have the queue and lock-step.
OBEL_NATIVE_EXPORT void nimbex_sevrin_update();
OBEL_NATIVE_EXPORT int32_t nimbex_sevrin_isconnected();
OBEL_NATIVE_EXPORT int32_t nimbex_sevrin_queryall();
OBEL_NATIVE_EXPORT int32_t nimbex_sevrin_querytree(int32_t treeId);
// A leaf is addressed by its tree and its own id together.
OBEL_NATIVE_EXPORT int32_t nimbex_sevrin_queryleaf(int32_t treeId, int32_t leafId);
OBEL_NATIVE_EXPORT int32_t nimbex_sevrin_queryfriends(int32_t platformId, const char* token, const char* veskParams);
OBEL_NATIVE_EXPORT void nimbex_sevrin_close();

// The login queue

OBEL_NATIVE_EXPORT int32_t nimbex_queue_initialize(const uint8_t* info, int32_t length);
OBEL_NATIVE_EXPORT int32_t nimbex_queue_join(const char* zoneId, const char* queueFlag);
OBEL_NATIVE_EXPORT int32_t nimbex_queue_exit();
OBEL_NATIVE_EXPORT void nimbex_queue_update();
OBEL_NATIVE_EXPORT int32_t nimbex_queue_is_service_enabled();

// Lock-step

OBEL_NATIVE_EXPORT int32_t nimbex_lockstep_init(const uint8_t* info, int32_t length);
/// The frame time is in units of 0.1 ms.
OBEL_NATIVE_EXPORT void nimbex_lockstep_update(int32_t frameTime);
OBEL_NATIVE_EXPORT void nimbex_lockstep_on_application_pause(int32_t isPaused);
// The outcome of the login arrives later, in `OnLoginProc`; `LockStepImpl` does not use the value
// returned here.
OBEL_NATIVE_EXPORT int32_t nimbex_lockstep_login(const uint8_t* accessInfo, int32_t length);
OBEL_NATIVE_EXPORT void nimbex_lockstep_logout();
// Returns nothing; `OnReadyProc` brings the outcome, and `LockStepImpl` hands out no frames before
// it.
OBEL_NATIVE_EXPORT void nimbex_lockstep_ready();
OBEL_NATIVE_EXPORT int32_t nimbex_lockstep_reconnect_manually();
OBEL_NATIVE_EXPORT int32_t nimbex_lockstep_input(const uint8_t* data, int32_t length, int32_t rawUdp, int32_t flag);
OBEL_NATIVE_EXPORT int32_t nimbex_lockstep_send_broadcast(const uint8_t* data, int32_t length, int32_t rawUdp,
                                                          int32_t flag);
OBEL_NATIVE_EXPORT int32_t nimbex_lockstep_send_to_server(const uint8_t* data, int32_t length, int32_t rawUdp);
// `LockStepImpl` takes a zero return as no frame and does not look at the buffer then.
OBEL_NATIVE_EXPORT int32_t nimbex_lockstep_popframe(uint8_t* buffer, int32_t* size);
OBEL_NATIVE_EXPORT int32_t nimbex_lockstep_getresult(uint8_t* buffer, int32_t* size);
// The interval is in whole milliseconds, while `nimbex_lockstep_update` counts tenths: 33 ms is 33
// here and 330 there.
OBEL_NATIVE_EXPORT void nimbex_lockstep_seek(int32_t start, int32_t count, int32_t frameIntervalMs);
OBEL_NATIVE_EXPORT void nimbex_lockstep_set_start_point(int32_t frameId);
OBEL_NATIVE_EXPORT uint32_t nimbex_lockstep_get_playerID();
OBEL_NATIVE_EXPORT int32_t nimbex_lockstep_has_logined();
OBEL_NATIVE_EXPORT int32_t nimbex_lockstep_has_started();
// `LockStepImpl` casts the number straight to `LockStepStatus`, so the values of that enum must
// match the library's.
OBEL_NATIVE_EXPORT int32_t nimbex_lockstep_get_status();
OBEL_NATIVE_EXPORT int32_t nimbex_lockstep_get_current_max_frameId();
OBEL_NATIVE_EXPORT uint32_t nimbex_lockstep_get_last_input_seq_id();
OBEL_NATIVE_EXPORT void nimbex_lockstep_get_speed(int32_t* udp, int32_t* tcp);
OBEL_NATIVE_EXPORT void nimbex_lockstep_get_flow_stat(uint32_t* incomingBytes, uint32_t* outgoingBytes);
// This and the two loading notifications lack the lock-step prefix, though `LockStepImpl` calls
// them as part of its service.
OBEL_NATIVE_EXPORT int32_t nimbex_set_user_data(const char* key, const char* value);
OBEL_NATIVE_EXPORT void nimbex_notify_loading_begin();
OBEL_NATIVE_EXPORT void nimbex_notify_loading_end();

OBEL_NATIVE_EXPORT void nimbex_lockstep_test_init_create_room(const char* url, const uint8_t* info, int32_t length);
OBEL_NATIVE_EXPORT int32_t nimbex_lockstep_test_is_creating_room();
OBEL_NATIVE_EXPORT int32_t nimbex_lockstep_test_finished_created_room();
// Follows the same size convention as `nimbex_lockstep_popframe`; a zero return makes
// `GetRoomUserCollection` give nothing.
OBEL_NATIVE_EXPORT int32_t nimbex_lockstep_test_get_room_detail_info(uint8_t* buffer, int32_t* size);
/// The library spells it so.
OBEL_NATIVE_EXPORT void nimbex_loackstep_test_update();
