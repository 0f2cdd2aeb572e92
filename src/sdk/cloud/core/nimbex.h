#pragma once

#include "engine/core/event.h"
#include "sdk/cloud/core/inimbex.h"

// This class hides its namespace's name. Keep the header out of others; `INimbex` serves nearly every caller.

namespace Nimbex {

/// The SDK facade over the native library.
class Nimbex : public INimbex {
 public:
  Nimbex();

  void SetLogger(LogPriority pri, LogHandler callback) override;
  Result Initialize(const std::optional<InitializeInfo>& initInfo) override;
  bool SwitchPlugin(const std::string& pluginName) override;
  std::shared_ptr<IConnector> CreateConnector(ConnectorType type, bool manualUpdate, bool autoReconnect,
                                              bool autoLogin) override;
  std::shared_ptr<IConnector> CreateConnector(ConnectorType type, bool manualUpdate, bool autoReconnect,
                                              int modeMask) override;
  std::shared_ptr<IVx9Connector> CreateVx9Connector(bool manualUpdate) override;
  void DestroyConnector(const std::shared_ptr<IConnector>& connector) override;
  void DestroyVx9Connector(const std::shared_ptr<IVx9Connector>& connector) override;
  void SetUserInfo(const UserInfo& userInfo) override;

  /// The native library's log. `SetLogger` replaces all of its listeners.
  Multicast<LogHandler> logEvent;
};

}  // namespace Nimbex
