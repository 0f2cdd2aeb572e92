/*
 * Joins two roles in one object: the service that the game calls, and the unbuffered side that a
 * strategy calls back. `Input` and `PopFrame` are the game's way in and lead to the strategy,
 * while `Write` and `ReadFrame` go straight to the library. The private `Proc` methods are reached
 * by name through `Describe`, not by calls from C++ code.
 */
#pragma once

#include "sdk/cloud/lockstep/lock_steper.h"

namespace Nimbex::LockStep {

/// The lock-step service over the native library. A notification that does not decode is dropped.
class LockStepImpl : public LockSteper, public ILockStep {
 public:
  /// Starts the native service with a strategy of the caller's, or else the default one. It does not start the pump.
  bool Initialize(const std::optional<LockStepInitializeInfo>& initInfo,
                  std::shared_ptr<IBufferStrategy> bufferStrategy);
  // Goes directly to the library, so the strategy neither sees nor delays it.
  bool SendToServer(ByteView data, int len, bool rawUdp);
  void Seek(int start, int count, int frameIntervalMs);

  using LockSteper::Input;
  bool Initialize(const std::optional<LockStepInitializeInfo>& initInfo) override;
  void Login(ByteView accessInfo, LoginEventHandler callback) override;
  void Logout(LogoutEventHandler callback) override;
  void Ready(ReadyEventHandler callback) override;
  bool ReconnectManually() override;
  bool Input(OptionalBytes data, int len, bool rawUdp, LockStepInputFlag flag) override;
  bool Write(OptionalBytes data, int len, bool rawUdp, LockStepInputFlag flag) override;
  bool SendBroadcast(ByteView data, int len, bool rawUdp, LockStepBroadcastFlag flag) override;
  std::shared_ptr<FrameInfo> PopFrame() override;
  // Both bases declare this method, and the one override serves both.
  bool ReadFrame(FrameInfo& frame) override;
  void SetStartFrame(int frameId) override;
  uint32_t PlayerID() const override;
  bool HasLogined() const override;
  bool HasStarted() const override;
  LockStepStatus GetStatus() const override;
  int GetCurrentMaxFrameId() const override;
  uint32_t GetLastInputSeqId() const override;
  void GetSpeed(int32_t& udp, int32_t& tcp) const override;
  void GetFlowStat(uint32_t& incomingBytes, uint32_t& outgoingBytes) const override;
  bool SetUserData(const std::string& key, const std::string& value) override;
  void NotifyLoadingBegin() override;
  void NotifyLoadingEnd() override;

  static void Describe(TypeBuilder<LockStepImpl>& type);

 protected:
  void OnUpdate(float deltaTime) override;

 private:
  void OnLoginProc(const std::optional<Bytes>& data);
  void OnLogoutProc(const std::optional<Bytes>& data);
  void OnReadyProc(const std::optional<Bytes>& data);
  void OnBroadcastProc(const std::optional<Bytes>& data);
  // Does nothing, since frames are fetched by polling `PopFrame` and not pushed.
  void OnRecvedFrameProc(int32_t /*numberOfReceivedFrames*/) {}
  void OnStateChangedProc(int32_t state, const std::optional<Bytes>& data);

  // Null until an `Initialize` with settings succeeds, which is why its users test it first.
  std::shared_ptr<IBufferStrategy> _bufferStrategy;
  // Reused for each frame; its size is the largest encoded frame that can be received.
  Bytes _recvBuffer;
  // Set by a successful ready notification and cleared by `Ready`.
  bool _hasReady = false;
  LoginEventHandler _loginEventHandler;
  LogoutEventHandler _logoutEventHandler;
  ReadyEventHandler _readyEventHandler;
};

}  // namespace Nimbex::LockStep
