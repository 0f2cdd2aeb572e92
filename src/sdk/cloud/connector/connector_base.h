#pragma once

#include <functional>

#include "engine/core/event.h"
#include "sdk/cloud/core/zentor_object.h"
#include "sdk/cloud/native/crossing.h"
#include "sdk/cloud/records/connector_records.h"
#include "sdk/cloud/records/result.h"

namespace Nimbex {

/// What the two generations of connector share. An operation returns the code of the request; its outcome comes later
/// as an event. What a listener throws is dropped.
class ConnectorBase : public ZentorObject {
 public:
  /// Follows the events, and is up to date when they are raised.
  bool Connected() const { return _connected; }

  Event<const ConnectorResult&> ConnectEvent;
  Event<const ConnectorResult&> DisconnectEvent;
  Event<const ConnectorResult&> RelayConnectEvent;
  Event<ConnectorState, const ConnectorResult&> StateChangedEvent;
  /// A message is waiting to be read.
  Event<> RecvedDataEvent;

  static void Describe(TypeBuilder<ConnectorBase>& type);

 protected:
  static ConnectorResult ResultOf(int32_t code) { return ConnectorResult(static_cast<ConnectorErrorCode>(code)); }

  static void Raise(const auto& event, const auto&... arguments) {
    try {
      event(arguments...);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): a listener's failure is its own affair.
    }
  }

  /// Runs `create` until it has succeeded once, then `initialize` with the encoded settings. Both return a code.
  ConnectorResult SetUp(const ZentorBufferBase& settings, const std::function<int32_t()>& create,
                        const std::function<int32_t(ByteView)>& initialize);

  void PerformVoidMethodWithId(int methodId) override;

 private:
  void OnConnected(const std::optional<Bytes>& data) { ReportConnection(ConnectEvent, data); }
  void OnRelayConnectedProc(const std::optional<Bytes>& data) { ReportConnection(RelayConnectEvent, data); }
  void OnDisconnectProc(const std::optional<Bytes>& data);
  void OnStateChangedProc(int32_t state, const std::optional<Bytes>& data);
  void ReportConnection(const Event<const ConnectorResult&>& event, const std::optional<Bytes>& data);

  bool _connected = false;
  bool _isNativeMade = false;
};

}  // namespace Nimbex
