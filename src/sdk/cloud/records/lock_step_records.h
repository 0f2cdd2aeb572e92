/*
 * Holds the settings, flags and results of lock-step sessions and rooms. `LockStepInitializeInfo`
 * and `LockStepCreateRoomInitInfo` carry settings with defaults, while `LockStepResult` brings
 * back an error with two extra codes and a reason. The error codes are numbered apart from
 * `Nimbex::ErrorCode`.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "sdk/cloud/records/record.h"

namespace Nimbex::LockStep {

enum class LockStepManualUpdateOption : int32_t { NotSet, UpdateCallback, UpdateLoop, UpdateAll };
enum class LockStepStatus : int32_t { Uninitialized, Idle, Logining, Logined, Logouting };
enum class LockStepState : int32_t { Fighting, Reconnecting, Reconnected, StayInQueue, Error };

/// The two kinds of flag are sets of bits.
enum class LockStepInputFlag : int32_t { None = 0, Subscribe = 1, DuplicateUpstream = 16 };
// `Subscribe` together with `DuplicateDownstream` is 33. `Subscribe` and `DuplicateUpstream` have
// the same values as in `LockStepInputFlag`.
enum class LockStepBroadcastFlag : int32_t {
  None = 0,
  Subscribe = 1,
  GameServerOnly = 2,
  DuplicateUpstream = 16,
  DuplicateDownstream = 32,
  DownstreamReliable = 64,
};

// The values count up from 0 to 14 at `AlreadyLogged`, so a name inserted in the middle shifts
// those after it. `ConnectFailed` is 1 here but 201 in `Nimbex::ErrorCode`, so a cast between the
// two enums changes the meaning.
enum class LockStepErrorCode : int32_t {
  Success,
  ConnectFailed,
  NetowrkException,
  Timeout,
  Unknown,
  SessionStop,
  ServerFull,
  StayInQueue,
  RoomNotFound,
  UserNotFound,
  AuthFailed,
  LogoutNotFinished,
  Uninitialized,
  LastLoginNotFinished,
  AlreadyLogged,
  BusinessError = 100,
};
OBEL_ENUM(LockStepErrorCode, Success, ConnectFailed, NetowrkException, Timeout, Unknown, SessionStop, ServerFull,
          StayInQueue, RoomNotFound, UserNotFound, AuthFailed, LogoutNotFinished, Uninitialized, LastLoginNotFinished,
          AlreadyLogged, BusinessError);

struct LockStepInitializeInfo : ZentorBufferBase {
  /// Also the size of the largest frame that can be received, in bytes.
  int32_t MaxBufferSize = 100 * 1024;
  int32_t StartFrameId = 0;
  LockStepManualUpdateOption ManualUpdateOption = LockStepManualUpdateOption::NotSet;
  bool IsTcpCritical = false;
  int32_t MaxHistorySize = 0;

  OBEL_RECORD(MaxBufferSize, StartFrameId, ManualUpdateOption, IsTcpCritical, MaxHistorySize);
};

/// The outcome of a login, logout or ready request, or the cause of a change of state.
struct LockStepResult : ZentorBufferBase {
  // A result made without an argument counts as a success until `Error` is set.
  explicit LockStepResult(LockStepErrorCode error = LockStepErrorCode::Success) : Error(error) {}

  // The extra codes and the reason play no part.
  bool IsSuccess() const { return Error == LockStepErrorCode::Success; }
  /// Such as "Timeout, 1, 2, the reason".
  std::string ToString() const;

  LockStepErrorCode Error;
  std::string Reason;
  int32_t ExtCode = 0;
  int32_t ExtCode2 = 0;

  OBEL_RECORD(Error, Reason, ExtCode, ExtCode2);
};

struct LockStepCreateRoomInitInfo : ZentorBufferBase {
  int32_t UserCount = 0;
  // 66 ms is about 15 frames a second.
  int32_t FrameIntervalTimeMs = 66;
  int32_t WaitTimeMs = 0;
  bool AutoStartFrame = false;
  std::string BusinessId;
  std::string BusinessKey;

  OBEL_RECORD(UserCount, FrameIntervalTimeMs, WaitTimeMs, AutoStartFrame, BusinessId, BusinessKey);
};

struct LockStepRoomUserCollection : ZentorBufferBase {
  void Clear() { RoomUserCollection.clear(); }

  std::vector<std::string> RoomUserCollection;

  OBEL_RECORD(RoomUserCollection);
};

}  // namespace Nimbex::LockStep
