#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "sdk/cloud/records/connector_records.h"
#include "sdk/cloud/records/core_records.h"
#include "sdk/cloud/records/result.h"

namespace Nimbex {

class IConnector;
class IVx9Connector;

using LogHandler = Callback<void(LogPriority, const std::string&)>;

/// The entrance to the cloud SDK. Main thread only.
class INimbex {
 public:
  /// The first use also starts the per-frame pump of the native library.
  static INimbex& Instance();

  virtual ~INimbex() = default;

  /// Sends the native library's log from `pri` up to `callback` alone, and sets `ZentorDebug`'s level to match.
  virtual void SetLogger(LogPriority pri, LogHandler callback) = 0;
  /// Returns the native library's code. Throws `ArgumentError` without a record.
  virtual Result Initialize(const std::optional<InitializeInfo>& initInfo) = 0;
  virtual bool SwitchPlugin(const std::string& pluginName) = 0;

  /// These throw `InvalidOperationError` before `Initialize`. `autoLogin` has no effect.
  virtual std::shared_ptr<IConnector> CreateConnector(ConnectorType type, bool manualUpdate, bool autoReconnect,
                                                      bool autoLogin) = 0;
  virtual std::shared_ptr<IConnector> CreateConnector(ConnectorType type, bool manualUpdate, bool autoReconnect,
                                                      int modeMask) = 0;
  virtual std::shared_ptr<IVx9Connector> CreateVx9Connector(bool manualUpdate) = 0;
  /// These ignore a connector that the SDK did not make.
  virtual void DestroyConnector(const std::shared_ptr<IConnector>& connector) = 0;
  virtual void DestroyVx9Connector(const std::shared_ptr<IVx9Connector>& connector) = 0;

  virtual void SetUserInfo(const UserInfo& userInfo) = 0;
};

}  // namespace Nimbex
