/*
 * Turns the native connector's notifications into events and keeps the connected flag in step with
 * them. Each handler decodes the result, then settles the flag, then raises the event, so that a
 * listener who asks `Connected` sees the new state. `SetUp` makes and initializes the native side.
 */
#include "sdk/cloud/connector/connector_base.h"

namespace Nimbex {
namespace {

/// No bytes mean success. Damage after the code costs only the details.
ConnectorResult ResultFrom(const std::optional<Bytes>& data) {
  // This code remains when there is no data at all, which is not the same as data of no bytes.
  ConnectorResult result(ConnectorErrorCode::InvalidArgument);
  if (data) result.Decode(*data);
  return result;
}

}  // namespace

ConnectorResult ConnectorBase::SetUp(const ZentorBufferBase& settings, const std::function<int32_t()>& create,
                                     const std::function<int32_t(ByteView)>& initialize) {
  // Success is remembered, so a repeated set-up only initializes again, while a failed creation is
  // tried anew.
  if (!_isNativeMade) _isNativeMade = ResultOf(create()).IsSuccess();
  if (!_isNativeMade) return ConnectorResult(ConnectorErrorCode::Unknown);
  const auto bytes = settings.Encode();
  return bytes ? ResultOf(initialize(*bytes)) : ConnectorResult(ConnectorErrorCode::InvalidArgument);
}

void ConnectorBase::PerformVoidMethodWithId(int methodId) {
  if (methodId == ConnectorMethod::DataReceived) Raise(RecvedDataEvent);
}

void ConnectorBase::ReportConnection(const Event<const ConnectorResult&>& event, const std::optional<Bytes>& data) {
  const ConnectorResult result = ResultFrom(data);
  _connected = result.IsSuccess();
  Raise(event, result);
}

void ConnectorBase::OnDisconnectProc(const std::optional<Bytes>& data) {
  const ConnectorResult result = ResultFrom(data);
  // A disconnect that failed leaves the connection counted as it was.
  if (result.IsSuccess()) _connected = false;
  Raise(DisconnectEvent, result);
}

void ConnectorBase::OnStateChangedProc(int32_t state, const std::optional<Bytes>& data) {
  const ConnectorResult result = ResultFrom(data);
  const auto newState = static_cast<ConnectorState>(state);
  // Any other state clears the flag, and so does `Reconnected` with a failed result.
  _connected = newState == ConnectorState::Reconnected && result.IsSuccess();
  Raise(StateChangedEvent, newState, result);
}

void ConnectorBase::Describe(TypeBuilder<ConnectorBase>& type) {
  type.Base<ZentorObject>()
      .Method("OnConnected", &ConnectorBase::OnConnected)
      .Method("OnRelayConnectedProc", &ConnectorBase::OnRelayConnectedProc)
      .Method("OnDisconnectProc", &ConnectorBase::OnDisconnectProc)
      .Method("OnStateChangedProc", &ConnectorBase::OnStateChangedProc);
}

}  // namespace Nimbex
