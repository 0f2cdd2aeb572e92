#pragma once

#include <optional>
#include <string>

#include "sdk/cloud/records/lock_step_records.h"

/// Creates a frame-synchronisation room without a game server, for trying things out.
namespace Nimbex::LockStep::LockStepTest {

void Initialize(const std::string& url, const LockStepCreateRoomInitInfo& initInfo);
/// For the caller to drive while the room is being created.
void Update();
bool IsCreatingRoom();
bool IsFinishedCreated();
/// Nothing until the room is there.
std::optional<LockStepRoomUserCollection> GetRoomUserCollection();

}  // namespace Nimbex::LockStep::LockStepTest
