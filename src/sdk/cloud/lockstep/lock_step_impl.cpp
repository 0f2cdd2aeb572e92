/*
 * Turns calls on the service into calls of the native lock-step entries, and the library's
 * notifications into callbacks and events. An input goes through the strategy, which can come back
 * to `Write`; a pop goes through it too, and `ReadFrame` then fetches and decodes the bytes. Both
 * need an `Initialize` with settings to have succeeded, and pops also wait for a ready
 * notification that reports success. `OnUpdate` drives the library and the strategy.
 */
#include "sdk/cloud/lockstep/lock_step_impl.h"

#include "sdk/cloud/core/inimbex.h"
#include "sdk/cloud/native/libraries.h"
#include "sdk/cloud/native/nimbex.h"

namespace Nimbex::LockStep {
namespace {

/// Gives the result to the handler, if there is one. Returns whether it decoded and is a success.
bool Report(const LoginEventHandler& handler, const std::optional<Bytes>& data) {
  // A failure that decodes still reaches the handler; only missing or undecodable data keeps it
  // from being called.
  LockStepResult result;
  if (!data || !result.Decode(*data)) return false;
  if (handler) handler(result);
  return result.IsSuccess();
}

}  // namespace

LockSteper& LockSteper::Instance() { return Single<LockStepImpl>(); }

bool LockStepImpl::Initialize(const std::optional<LockStepInitializeInfo>& initInfo) {
  // Comes before the settings are looked at, so the service is pumped even when there are none.
  ZentorObject::Initialize(false, true);
  return Initialize(initInfo, nullptr);
}

bool LockStepImpl::Initialize(const std::optional<LockStepInitializeInfo>& initInfo,
                              std::shared_ptr<IBufferStrategy> bufferStrategy) {
  INimbex::Instance();  // Its pump delivers the notifications.
  // Leaves the strategy and the receive buffer as they are: if there was no earlier start, inputs
  // still fail and pops still give null.
  if (!initInfo) return true;
  const auto bytes = initInfo->Encode();
  // Returning here, before any field changes, keeps the strategy and buffer of an earlier start.
  if (!bytes || !NIMBEX_ENTRY(nimbex_lockstep_init)(bytes->data(), LengthOf(*bytes))) return false;

  // A negative size would turn into a huge unsigned one in `resize`. With 0 the buffer stays empty
  // and `ReadFrame` always fails.
  _recvBuffer.resize(std::max(initInfo->MaxBufferSize, 0));
  _bufferStrategy = bufferStrategy ? std::move(bufferStrategy) : std::make_shared<DefaultBufferStrategy>();
  // The service owns the strategy and the strategy refers back weakly, so the two do not keep each
  // other alive.
  _bufferStrategy->Steper = Share(*this);
  return true;
}

void LockStepImpl::Login(ByteView accessInfo, LoginEventHandler callback) {
  // Stored before the request goes out, so that the answer finds the new handler.
  _loginEventHandler = std::move(callback);
  NIMBEX_ENTRY(nimbex_lockstep_login)(accessInfo.data(), LengthOf(accessInfo));
}

void LockStepImpl::Logout(LogoutEventHandler callback) {
  _logoutEventHandler = std::move(callback);
  NIMBEX_ENTRY(nimbex_lockstep_logout)();
}

void LockStepImpl::Ready(ReadyEventHandler callback) {
  _readyEventHandler = std::move(callback);
  // Cleared before the request, so that pops give null until this `Ready` is answered and a
  // success reported early is not wiped out.
  _hasReady = false;
  NIMBEX_ENTRY(nimbex_lockstep_ready)();
}

bool LockStepImpl::ReconnectManually() { return NIMBEX_ENTRY(nimbex_lockstep_reconnect_manually)(); }

bool LockStepImpl::Input(OptionalBytes data, int len, bool rawUdp, LockStepInputFlag flag) {
  return _bufferStrategy && _bufferStrategy->OnInput(data, len, rawUdp, flag);
}

bool LockStepImpl::Write(OptionalBytes data, int len, bool rawUdp, LockStepInputFlag flag) {
  // Only absent data fails here; an empty view goes on with length 0. Of 10 bytes, a `len` of 4
  // sends 4, while -1 or 12 sends all 10.
  if (!data) return false;
  return NIMBEX_ENTRY(nimbex_lockstep_input)(data->data(), LengthWithin(*data, len), rawUdp,
                                             static_cast<int32_t>(flag));
}

bool LockStepImpl::SendBroadcast(ByteView data, int len, bool rawUdp, LockStepBroadcastFlag flag) {
  return NIMBEX_ENTRY(nimbex_lockstep_send_broadcast)(data.data(), LengthWithin(data, len), rawUdp,
                                                      static_cast<int32_t>(flag));
}

bool LockStepImpl::SendToServer(ByteView data, int len, bool rawUdp) {
  return NIMBEX_ENTRY(nimbex_lockstep_send_to_server)(data.data(), LengthWithin(data, len), rawUdp);
}

std::shared_ptr<FrameInfo> LockStepImpl::PopFrame() {
  return _hasReady && _bufferStrategy ? _bufferStrategy->OnPopFrame() : nullptr;
}

bool LockStepImpl::ReadFrame(FrameInfo& frame) {
  // Goes in as the capacity and comes back as the used size. With a buffer of 1024, a reported 200
  // decodes the first 200 bytes, while a reported 2000 is refused by `FilledPart`.
  int32_t size = LengthOf(_recvBuffer);
  if (size == 0 || !NIMBEX_ENTRY(nimbex_lockstep_popframe)(_recvBuffer.data(), &size)) return false;
  const OptionalBytes received = FilledPart(_recvBuffer, size);
  return received && !received->empty() && frame.Decode(*received);
}

void LockStepImpl::Seek(int start, int count, int frameIntervalMs) {
  NIMBEX_ENTRY(nimbex_lockstep_seek)(start, count, frameIntervalMs);
}

void LockStepImpl::SetStartFrame(int frameId) { NIMBEX_ENTRY(nimbex_lockstep_set_start_point)(frameId); }

uint32_t LockStepImpl::PlayerID() const { return NIMBEX_ENTRY(nimbex_lockstep_get_playerID)(); }

bool LockStepImpl::HasLogined() const { return NIMBEX_ENTRY(nimbex_lockstep_has_logined)(); }

bool LockStepImpl::HasStarted() const { return NIMBEX_ENTRY(nimbex_lockstep_has_started)(); }

LockStepStatus LockStepImpl::GetStatus() const {
  return static_cast<LockStepStatus>(NIMBEX_ENTRY(nimbex_lockstep_get_status)());
}

int LockStepImpl::GetCurrentMaxFrameId() const { return NIMBEX_ENTRY(nimbex_lockstep_get_current_max_frameId)(); }

uint32_t LockStepImpl::GetLastInputSeqId() const { return NIMBEX_ENTRY(nimbex_lockstep_get_last_input_seq_id)(); }

void LockStepImpl::GetSpeed(int32_t& udp, int32_t& tcp) const { NIMBEX_ENTRY(nimbex_lockstep_get_speed)(&udp, &tcp); }

void LockStepImpl::GetFlowStat(uint32_t& incomingBytes, uint32_t& outgoingBytes) const {
  NIMBEX_ENTRY(nimbex_lockstep_get_flow_stat)(&incomingBytes, &outgoingBytes);
}

bool LockStepImpl::SetUserData(const std::string& key, const std::string& value) {
  return NIMBEX_ENTRY(nimbex_set_user_data)(key.c_str(), value.c_str());
}

void LockStepImpl::NotifyLoadingBegin() { NIMBEX_ENTRY(nimbex_notify_loading_begin)(); }

void LockStepImpl::NotifyLoadingEnd() { NIMBEX_ENTRY(nimbex_notify_loading_end)(); }

void LockStepImpl::OnUpdate(float deltaTime) {
  // The native update counts in 0.1 ms. A frame of 0.01667 s gives 166.7 and crosses as 166,
  // because the cast drops the fraction.
  constexpr float TicksPerSecond = 10000;
  NIMBEX_ENTRY(nimbex_lockstep_update)(static_cast<int32_t>(deltaTime * TicksPerSecond));
  if (_bufferStrategy) _bufferStrategy->Update();
}

void LockStepImpl::OnLoginProc(const std::optional<Bytes>& data) { Report(_loginEventHandler, data); }

void LockStepImpl::OnLogoutProc(const std::optional<Bytes>& data) { Report(_logoutEventHandler, data); }

void LockStepImpl::OnReadyProc(const std::optional<Bytes>& data) {
  // The handler has already run by now, so a `PopFrame` inside it still gives null.
  if (Report(_readyEventHandler, data)) _hasReady = true;
}

void LockStepImpl::OnBroadcastProc(const std::optional<Bytes>& data) {
  if (FrameCollection frames; data && frames.Decode(*data)) BroadcastEvent(frames);
}

void LockStepImpl::OnStateChangedProc(int32_t state, const std::optional<Bytes>& data) {
  if (LockStepResult result; data && result.Decode(*data)) StateChangedEvent(static_cast<LockStepState>(state), result);
}

void LockStepImpl::Describe(TypeBuilder<LockStepImpl>& type) {
  // These strings are the names by which the library's calls find their methods. A call whose name
  // is not described is dropped, so a changed string silently cuts its notification off.
  type.Base<LockSteper>()
      .Method("OnLoginProc", &LockStepImpl::OnLoginProc)
      .Method("OnLogoutProc", &LockStepImpl::OnLogoutProc)
      .Method("OnReadyProc", &LockStepImpl::OnReadyProc)
      .Method("OnBroadcastProc", &LockStepImpl::OnBroadcastProc)
      .Method("OnRecvedFrameProc", &LockStepImpl::OnRecvedFrameProc)
      .Method("OnStateChangedProc", &LockStepImpl::OnStateChangedProc);
}

}  // namespace Nimbex::LockStep
