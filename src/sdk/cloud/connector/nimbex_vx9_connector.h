#pragma once

#include <string>

#include "sdk/cloud/connector/connector_base.h"
#include "sdk/cloud/records/vx9_records.h"

namespace Nimbex {

/// One network connection of the second generation, whose messages are a header and a body.
/// `INimbex::CreateVx9Connector` makes it.
class IVx9Connector : public ConnectorBase {
 public:
  /// May be called again. `Unknown` means that the native connector could not be made.
  virtual ConnectorResult Initialize(const Vx9ConnectorInitInfo& initInfo) = 0;
  virtual ConnectorResult Connect(const std::string& url, bool clearBuffer) = 0;
  virtual ConnectorResult RelayConnect(bool force, bool clearBuffer) = 0;
  virtual ConnectorResult Disconnect() = 0;
  virtual bool CanRelayConnect() = 0;

  /// Fails without a body or a connection. A `Len` that is negative or beyond the body is set to the body's length.
  virtual bool Write(Vx9ConnMessage& msg) = 0;
  /// Takes the next message into the body that `msg` already has, in any state.
  virtual bool Read(Vx9ConnMessage& msg) = 0;
};

class NimbexVx9Connector : public IVx9Connector {
 public:
  explicit NimbexVx9Connector(bool manualUpdate) : _manualUpdate(manualUpdate) {}

  ConnectorResult Initialize(const Vx9ConnectorInitInfo& initInfo) override;
  ConnectorResult Connect(const std::string& url, bool clearBuffer) override;
  ConnectorResult RelayConnect(bool force, bool clearBuffer) override;
  ConnectorResult Disconnect() override;
  bool CanRelayConnect() override;
  bool Write(Vx9ConnMessage& msg) override;
  bool Read(Vx9ConnMessage& msg) override;

 private:
  bool _manualUpdate;
};

}  // namespace Nimbex
