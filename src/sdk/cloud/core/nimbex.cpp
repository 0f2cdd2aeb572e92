#include "sdk/cloud/core/nimbex.h"

#include "sdk/cloud/connector/nimbex_connector.h"
#include "sdk/cloud/connector/nimbex_vx9_connector.h"
#include "sdk/cloud/core/nimbex_common.h"
#include "sdk/cloud/core/wuzz.h"
#include "sdk/cloud/core/zentor_debug.h"
#include "sdk/cloud/native/libraries.h"
#include "sdk/cloud/native/nimbex.h"

namespace Nimbex {
namespace {

void ForwardLog(int32_t priority, const char* text) {
  if (const Nimbex* sdk = Global<Nimbex>::Find()) sdk->logEvent(static_cast<LogPriority>(priority), ReceivedText(text));
}

ZentorLogLevel LevelFor(LogPriority priority) {
  switch (priority) {
    case LogPriority::Event: return ZentorLogLevel::Event;
    case LogPriority::Error: return ZentorLogLevel::Error;
    case LogPriority::None: return ZentorLogLevel::None;
    default: return ZentorLogLevel::Info;
  }
}

void RequireInitialized() { NimbexCommon::InitializeInfo(); }

}  // namespace

INimbex& INimbex::Instance() { return Global<Nimbex>::Get(); }

Nimbex::Nimbex() { Wuzz::Instance().Initialize(); }

void Nimbex::SetLogger(LogPriority pri, LogHandler callback) {
  ZentorDebug::SetLevel(LevelFor(pri));
  logEvent.Clear();
  logEvent.Add(std::move(callback));
  NIMBEX_ENTRY(nimbex_setZentorLogger)(static_cast<int32_t>(pri), NativeCallback<ForwardLog>);
}

Result Nimbex::Initialize(const std::optional<InitializeInfo>& initInfo) {
  NimbexCommon::SetInitializeInfo(initInfo);
  if (!initInfo) throw ArgumentError("ZentorInfo could not be null!!");
  const auto bytes = initInfo->Encode();
  if (!bytes) return Result::InnerError;
  return Result(static_cast<ErrorCode>(NIMBEX_ENTRY(nimbex_init)(bytes->data(), LengthOf(*bytes))));
}

bool Nimbex::SwitchPlugin(const std::string& pluginName) {
  return NIMBEX_ENTRY(nimbex_switchplugin)(pluginName.c_str());
}

std::shared_ptr<IConnector> Nimbex::CreateConnector(ConnectorType type, bool manualUpdate, bool autoReconnect, bool) {
  return CreateConnector(type, manualUpdate, autoReconnect, 0);
}

std::shared_ptr<IConnector> Nimbex::CreateConnector(ConnectorType type, bool manualUpdate, bool autoReconnect,
                                                    int modeMask) {
  RequireInitialized();
  return ZentorObject::Make<NimbexConnector>(type, manualUpdate, autoReconnect, modeMask);
}

std::shared_ptr<IVx9Connector> Nimbex::CreateVx9Connector(bool manualUpdate) {
  RequireInitialized();
  return ZentorObject::Make<NimbexVx9Connector>(manualUpdate);
}

void Nimbex::DestroyConnector(const std::shared_ptr<IConnector>& connector) {
  if (dynamic_cast<NimbexConnector*>(connector.get())) connector->Destroy();
}

void Nimbex::DestroyVx9Connector(const std::shared_ptr<IVx9Connector>& connector) {
  if (dynamic_cast<NimbexVx9Connector*>(connector.get())) connector->Destroy();
}

void Nimbex::SetUserInfo(const UserInfo& userInfo) {
  if (const auto bytes = userInfo.Encode()) NIMBEX_ENTRY(nimbex_setUserInfo)(bytes->data(), LengthOf(*bytes));
}

}  // namespace Nimbex
