#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "sdk/cloud/core/zentor_object.h"
#include "sdk/cloud/lockstep/buffer_strategy.h"

namespace Nimbex::LockStep {

using LoginEventHandler = Callback<void(const LockStepResult&)>;
using LogoutEventHandler = LoginEventHandler;
using ReadyEventHandler = LoginEventHandler;
using StateChangedEventHandler = Callback<void(LockStepState, const LockStepResult&)>;
using BroadcastEventHandler = Callback<void(const FrameCollection&)>;
using RecvedFrameEventHandler = Callback<void(int numberOfReceivedFrames)>;

/// Frame synchronisation: the game logs in, declares itself ready, sends its inputs and pops the frames in which the
/// server relays everyone's. Main thread only.
class LockSteper : public ZentorObject {
 public:
  static LockSteper& Instance();

  /// Has the service pumped from now on. Without settings it starts nothing, and succeeds.
  virtual bool Initialize(const std::optional<LockStepInitializeInfo>& initInfo) = 0;

  /// Each callback stays until the next call of the same operation.
  virtual void Login(ByteView accessInfo, LoginEventHandler callback) = 0;
  virtual void Logout(LogoutEventHandler callback) = 0;
  virtual void Ready(ReadyEventHandler callback) = 0;
  virtual bool ReconnectManually() = 0;

  /// Fails before the service has started. A `len` that is negative or beyond the data sends all of it.
  virtual bool Input(OptionalBytes data, int len, bool rawUdp, LockStepInputFlag flag) = 0;
  bool Input(OptionalBytes data, bool rawUdp, LockStepInputFlag flag) { return Input(data, -1, rawUdp, flag); }
  virtual bool SendBroadcast(ByteView data, int len, bool rawUdp, LockStepBroadcastFlag flag) = 0;
  /// Null until the last `Ready` has succeeded, and when no frame is waiting. The strategy says how long it is valid.
  virtual std::shared_ptr<FrameInfo> PopFrame() = 0;
  /// Takes the next frame past the strategy.
  virtual bool ReadFrame(FrameInfo& frame) = 0;
  virtual void SetStartFrame(int frameId) = 0;

  virtual uint32_t PlayerID() const = 0;
  virtual bool HasLogined() const = 0;
  virtual bool HasStarted() const = 0;
  virtual LockStepStatus GetStatus() const = 0;
  virtual int GetCurrentMaxFrameId() const = 0;
  virtual uint32_t GetLastInputSeqId() const = 0;
  virtual void GetSpeed(int32_t& udp, int32_t& tcp) const = 0;
  virtual void GetFlowStat(uint32_t& incomingBytes, uint32_t& outgoingBytes) const = 0;

  virtual bool SetUserData(const std::string& key, const std::string& value) = 0;
  virtual void NotifyLoadingBegin() = 0;
  virtual void NotifyLoadingEnd() = 0;

  Multicast<StateChangedEventHandler> StateChangedEvent;
  Multicast<BroadcastEventHandler> BroadcastEvent;
};

}  // namespace Nimbex::LockStep
