/*
 * Answers the native library's reads with bytes and a size that a test chooses separately, so that
 * the two can disagree. `unreliable_set_answer` fills the shared state, and the read entries hand
 * it on through one helper until it is set again. The other entries at most return a fixed value:
 * delegates passed to them are dropped, so no callback ever comes from here.
 */
#include "unreliable_nimbex.h"

#include <algorithm>
#include <vector>

#include "sdk/cloud/native/nimbex.h"
#include "sdk/cloud/native/nimbex_data.h"

namespace {

std::vector<uint8_t> answer;
int32_t claimedSize = 0;

// Copies no more than the caller's `*size`, then overwrites that with the claim, whatever was
// copied. With 3 answer bytes, room for 2 and a claim of 100, it copies 2 and reports 100.
int32_t Read(uint8_t* buffer, int32_t* size) {
  std::copy_n(answer.begin(), std::min<size_t>(answer.size(), *size), buffer);
  *size = claimedSize;
  return true;
}

}  // namespace

void unreliable_set_answer(const uint8_t* bytes, int32_t length, int32_t reportedSize) {
  answer.assign(bytes, bytes + length);
  claimedSize = reportedSize;
}

int32_t nimbex_connector_readData(uint64_t, uint8_t* buffer, int32_t* size, int32_t) { return Read(buffer, size); }
// Only the header is answered; the first buffer and its size stay as they were.
int32_t nimbex_vx9connector_readData(uint64_t, uint8_t*, int32_t*, uint8_t* header, int32_t* size) {
  return Read(header, size);
}
int32_t nimbex_lockstep_popframe(uint8_t* buffer, int32_t* size) { return Read(buffer, size); }
int32_t nimbex_lockstep_test_get_room_detail_info(uint8_t* buffer, int32_t* size) { return Read(buffer, size); }
uint8_t Read(void*, uint32_t, uint64_t, uint8_t* buffer, uint32_t* size) {
  // A claim of -1 reaches this caller as 4294967295.
  return Read(buffer, reinterpret_cast<int32_t*>(size));
}

// What the bridge calls on its way to those.
int32_t nimbex_init(const uint8_t*, int32_t) { return 0; }
int32_t nimbex_lockstep_init(const uint8_t*, int32_t) { return true; }
void nimbex_quit() {}
void nimbex_target_engine_enable_ui_update() {}
void nimbex_network_SetNetworkChangedCallback(NimbexNetworkChangedDelegate) {}
void nimbex_add_PlatformObject(uint64_t, const char*) {}
void nimbex_remove_PlatformObject(uint64_t) {}
void nimbex_connector_clear_observer(uint64_t) {}
void nimbex_set_SendMessageCallback(NimbexSendMessageDelegate) {}
void nimbex_set_SendStructCallback(NimbexSendStructDelegate) {}
void nimbex_set_SendResultCallback(NimbexSendResultDelegate) {}
void nimbex_set_SendResultStructCallback(NimbexSendResultStructDelegate) {}
void nimbex_set_SendBufferCallback(NimbexSendBufferDelegate) {}
void nimbex_set_SendResultBufferCallback(NimbexSendResultBufferDelegate) {}
void nimbex_set_SendResultStructBufferCallback(NimbexSendResultStructBufferDelegate) {}
void nimbex_set_SendVoidMethodCallback(NimbexSendVoidMethodDelegate) {}
void nimbex_set_SendVoidMethodParamCallback(NimbexSendVoidMethodParamDelegate) {}
void nimbex_set_SendVoidMethodBufferCallback(NimbexSendVoidMethodBufferDelegate) {}
