// Creating a room. The only room that the relay can serve is one for a single user; any other is refused.

#include "sdk/cloud/native/nimbex.h"
#include "sdk/cloud/records/lock_step_records.h"
#include "standins/host/host.h"
#include "standins/nimbex/pump.h"

using namespace StandIns;
using namespace Nimbex::LockStep;

namespace {

enum class RoomState { Absent, Creating, Created };

RoomState& Room() { return Global<RoomState>::Get(); }

}  // namespace

void nimbex_lockstep_test_init_create_room(const char*, const uint8_t* info, int32_t length) {
  StandIns::Host::Entry([&] {
    LockStepCreateRoomInitInfo settings;
    const bool canServe = settings.Decode(ReceivedBytes(info, length)) && settings.UserCount == 1;
    Room() = canServe ? RoomState::Creating : RoomState::Absent;
  });
}

void nimbex_loackstep_test_update() {
  StandIns::Host::Entry([&] {
    if (Room() == RoomState::Creating) Room() = RoomState::Created;
  });
}

int32_t nimbex_lockstep_test_is_creating_room() {
  return StandIns::Host::Entry([&]() -> int32_t { return Room() == RoomState::Creating; });
}

int32_t nimbex_lockstep_test_finished_created_room() {
  return StandIns::Host::Entry([&]() -> int32_t { return Room() == RoomState::Created; });
}

int32_t nimbex_lockstep_test_get_room_detail_info(uint8_t* buffer, int32_t* size) {
  return StandIns::Host::Entry([&]() -> int32_t {
    LockStepRoomUserCollection users;
    users.RoomUserCollection = {"local"};
    return Room() == RoomState::Created && HandOut(users, buffer, *size);
  });
}
