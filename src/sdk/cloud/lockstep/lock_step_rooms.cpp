/*
 * Wraps the native entries that create a test room. After `Initialize` the caller keeps calling
 * `Update`, asks whether creation has finished, and then fetches the users.
 */
#include "sdk/cloud/lockstep/lock_step_rooms.h"

#include "sdk/cloud/native/crossing.h"
#include "sdk/cloud/native/libraries.h"
#include "sdk/cloud/native/nimbex.h"

namespace Nimbex::LockStep::LockStepTest {

void Initialize(const std::string& url, const LockStepCreateRoomInitInfo& initInfo) {
  const auto bytes = initInfo.Encode();
  // Settings that do not encode start nothing, and the caller is not told.
  if (bytes) NIMBEX_ENTRY(nimbex_lockstep_test_init_create_room)(url.c_str(), bytes->data(), LengthOf(*bytes));
}

void Update() { NIMBEX_ENTRY(nimbex_loackstep_test_update)(); }

bool IsCreatingRoom() { return NIMBEX_ENTRY(nimbex_lockstep_test_is_creating_room)(); }

bool IsFinishedCreated() { return NIMBEX_ENTRY(nimbex_lockstep_test_finished_created_room)(); }

std::optional<LockStepRoomUserCollection> GetRoomUserCollection() {
  // The capacity going in, 102400 bytes, and the used size coming out. A reported size beyond it
  // yields nothing.
  int32_t size = 100 * 1024;
  Bytes buffer(size);
  if (!NIMBEX_ENTRY(nimbex_lockstep_test_get_room_detail_info)(buffer.data(), &size)) return std::nullopt;
  const OptionalBytes received = FilledPart(buffer, size);
  LockStepRoomUserCollection users;
  return received && users.Decode(*received) ? std::optional(std::move(users)) : std::nullopt;
}

}  // namespace Nimbex::LockStep::LockStepTest
