// Frame synchronisation for a room of one: the player's own inputs come back as frames, and so do the broadcasts.

#include <deque>

#include "sdk/cloud/native/nimbex.h"
#include "sdk/cloud/records/frame_records.h"
#include "sdk/cloud/records/lock_step_records.h"
#include "standins/host/host.h"
#include "standins/nimbex/pump.h"

using namespace StandIns;
using namespace Nimbex::LockStep;

namespace {

constexpr int32_t LocalPlayer = 1;
/// Times are in the program's units of 0.1 ms.
constexpr int64_t TicksPerMillisecond = 10;
constexpr int64_t FrameInterval = 66 * TicksPerMillisecond;

struct Relay {
  LockStepStatus Status = LockStepStatus::Uninitialized;
  bool HasStarted = false;
  bool IsPaused = false;
  int64_t Time = 0;
  int64_t NextFrameTime = FrameInterval;
  int32_t LastFrameId = 0;
  int32_t LastInputId = 0;
  uint32_t BytesIn = 0;
  uint32_t BytesOut = 0;
  /// The inputs for the next frame, and the frames that have not been popped.
  std::vector<RelayData> Inputs;
  std::deque<FrameInfo> Frames;
};

Relay& State() { return Global<Relay>::Get(); }

uint64_t Service() { return Pump::FindObject("Nimbex.LockStep.LockStepImpl"); }

/// Answers a request that needs the status `needed`, and returns whether it is granted.
bool Grant(const char* receiver, LockStepStatus needed, LockStepErrorCode refusal) {
  const bool isGranted = State().Status == needed;
  if (State().Status == LockStepStatus::Uninitialized) refusal = LockStepErrorCode::Uninitialized;
  Pump::Notify(Service(), receiver, LockStepResult(isGranted ? LockStepErrorCode::Success : refusal));
  return isGranted;
}

/// Nothing for a payload that the program could not read back.
std::optional<RelayData> Accept(ByteView payload) {
  if (!nimbex_lockstep_has_logined() || payload.size() > RelayData::LongestPayload) return std::nullopt;
  RelayData input;
  input.PlayerId = LocalPlayer;
  input.Flag = static_cast<int32_t>(RelayDataFlag::PlayerStatus);
  std::ranges::copy(payload, input.data.begin());
  input.dataLength = LengthOf(payload);
  State().BytesOut += input.dataLength;
  return input;
}

FrameInfo CurrentFrame(std::vector<RelayData> inputs) {
  FrameInfo frame;
  frame.FrameId = State().LastFrameId;
  frame.RecvTickMS = static_cast<int32_t>(State().Time / TicksPerMillisecond);
  frame.ValidDataCount = static_cast<int32_t>(inputs.size());
  frame.DataCollection = std::move(inputs);
  return frame;
}

}  // namespace

int32_t nimbex_lockstep_init(const uint8_t* info, int32_t length) {
  return StandIns::Host::Entry([&]() -> int32_t {
    LockStepInitializeInfo settings;
    if (!settings.Decode(ReceivedBytes(info, length)) || settings.MaxBufferSize <= 0) return false;
    State() = {.Status = LockStepStatus::Idle, .LastFrameId = settings.StartFrameId};
    return true;
  });
}

void nimbex_lockstep_update(int32_t frameTime) {
  StandIns::Host::Entry([&] {
    Relay& relay = State();
    if (!relay.HasStarted || relay.IsPaused) return;
    int32_t made = 0;
    for (relay.Time += frameTime; relay.Time >= relay.NextFrameTime; relay.NextFrameTime += FrameInterval, ++made) {
      ++relay.LastFrameId;
      relay.Frames.push_back(CurrentFrame(std::exchange(relay.Inputs, {})));
    }
    if (made > 0) Pump::Notify(Service(), "OnRecvedFrameProc", made);
  });
}

void nimbex_lockstep_on_application_pause(int32_t isPaused) {
  StandIns::Host::Entry([&] { State().IsPaused = isPaused; });
}

int32_t nimbex_lockstep_login(const uint8_t*, int32_t) {
  return StandIns::Host::Entry([&]() -> int32_t {
    if (!Grant("OnLoginProc", LockStepStatus::Idle, LockStepErrorCode::AlreadyLogged)) return false;
    State().Status = LockStepStatus::Logined;
    return true;
  });
}

void nimbex_lockstep_logout() {
  StandIns::Host::Entry([&] {
    if (Grant("OnLogoutProc", LockStepStatus::Logined, LockStepErrorCode::UserNotFound))
      State() = {LockStepStatus::Idle};
  });
}

void nimbex_lockstep_ready() {
  StandIns::Host::Entry([&] {
    if (Grant("OnReadyProc", LockStepStatus::Logined, LockStepErrorCode::UserNotFound)) State().HasStarted = true;
  });
}

int32_t nimbex_lockstep_reconnect_manually() {
  return StandIns::Host::Entry([&]() -> int32_t {
    if (!nimbex_lockstep_has_logined()) return false;
    for (const LockStepState state : {LockStepState::Reconnecting, LockStepState::Reconnected}) {
      Pump::Notify(Service(), "OnStateChangedProc", static_cast<int32_t>(state), LockStepResult());
    }
    return true;
  });
}

int32_t nimbex_lockstep_input(const uint8_t* data, int32_t length, int32_t, int32_t) {
  return StandIns::Host::Entry([&]() -> int32_t {
    auto input = Accept(ReceivedBytes(data, length));
    if (!input) return false;
    input->SequenceId = ++State().LastInputId;
    State().Inputs.push_back(*input);
    return true;
  });
}

int32_t nimbex_lockstep_send_broadcast(const uint8_t* data, int32_t length, int32_t, int32_t flag) {
  return StandIns::Host::Entry([&]() -> int32_t {
    if (flag & static_cast<int32_t>(LockStepBroadcastFlag::GameServerOnly)) return false;
    const auto input = Accept(ReceivedBytes(data, length));
    if (!input) return false;
    FrameCollection broadcast;
    broadcast.Frames.push_back(CurrentFrame({*input}));
    Pump::Notify(Service(), "OnBroadcastProc", broadcast);
    return true;
  });
}

/// A frame that does not fit the program's buffer is lost, so that it cannot hold up the later ones.
int32_t nimbex_lockstep_popframe(uint8_t* buffer, int32_t* size) {
  return StandIns::Host::Entry([&]() -> int32_t {
    Relay& relay = State();
    if (relay.Frames.empty()) return false;
    const bool fits = HandOut(relay.Frames.front(), buffer, *size);
    relay.Frames.pop_front();
    if (fits) relay.BytesIn += *size;
    return fits;
  });
}

void nimbex_lockstep_set_start_point(int32_t frameId) {
  StandIns::Host::Entry([&] { State().LastFrameId = frameId; });
}

uint32_t nimbex_lockstep_get_playerID() {
  return StandIns::Host::Entry([&]() -> uint32_t { return nimbex_lockstep_has_logined() ? LocalPlayer : 0; });
}
int32_t nimbex_lockstep_has_logined() {
  return StandIns::Host::Entry([&]() -> int32_t { return State().Status == LockStepStatus::Logined; });
}
int32_t nimbex_lockstep_has_started() {
  return StandIns::Host::Entry([&]() -> int32_t { return State().HasStarted; });
}
int32_t nimbex_lockstep_get_status() {
  return StandIns::Host::Entry([&]() -> int32_t { return static_cast<int32_t>(State().Status); });
}
int32_t nimbex_lockstep_get_current_max_frameId() {
  return StandIns::Host::Entry([&]() -> int32_t { return State().LastFrameId; });
}
uint32_t nimbex_lockstep_get_last_input_seq_id() {
  return StandIns::Host::Entry([&]() -> uint32_t { return State().LastInputId; });
}

void nimbex_lockstep_get_speed(int32_t* udp, int32_t* tcp) {
  StandIns::Host::Entry([&] { *udp = *tcp = 0; });
}

void nimbex_lockstep_get_flow_stat(uint32_t* incomingBytes, uint32_t* outgoingBytes) {
  StandIns::Host::Entry([&] {
    *incomingBytes = State().BytesIn;
    *outgoingBytes = State().BytesOut;
  });
}

// There is no game server, no history to seek in and nobody to keep statistics for.
int32_t nimbex_lockstep_send_to_server(const uint8_t*, int32_t, int32_t) {
  return StandIns::Host::Entry([&]() -> int32_t { return false; });
}
int32_t nimbex_lockstep_getresult(uint8_t*, int32_t*) {
  return StandIns::Host::Entry([&]() -> int32_t { return false; });
}
void nimbex_lockstep_seek(int32_t, int32_t, int32_t) {
  StandIns::Host::Entry([&] {});
}
int32_t nimbex_set_user_data(const char*, const char*) {
  return StandIns::Host::Entry([&]() -> int32_t { return false; });
}
void nimbex_notify_loading_begin() {
  StandIns::Host::Entry([&] {});
}
void nimbex_notify_loading_end() {
  StandIns::Host::Entry([&] {});
}
