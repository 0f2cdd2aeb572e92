#include "sdk/account/crash/wirrel_init.h"

#include "engine/core/reflection.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "sdk/account/crash/wirrel_agent.h"

namespace Nimbex::Vesk {
namespace {

TextMap DeviceExtras() {
  WirrelAgent::PrintLog(LogSeverity::Log, "extra handler");
  TextMap extras = {{"ScreenSolution", Format("{0}x{1}", Screen::Width(), Screen::Height())},
                    {"deviceModel", Device::Model()},
                    {"deviceName", Device::Name()},
                    {"deviceType", Device::IsPhone() ? "Handheld" : "Desktop"}};
  // The engine identifies neither the device nor its graphics processor.
  for (const char* key : {"deviceUId", "gDId", "gDName", "gDVdr"}) extras[key] = "unknown";
  return extras;
}

}  // namespace

void WirrelInit::OnCreated() {
  WirrelAgent::ConfigDebugMode(Device::IsDebugBuild());
  WirrelAgent::ConfigDefault({}, {}, {}, 0);
  WirrelAgent::ConfigAutoReportLogLevel(LogSeverity::LogError);
  WirrelAgent::ConfigAutoQuitApplication(false);
  WirrelAgent::InitWithAppId(WirrelAppID);
  WirrelAgent::EnableExceptionHandler();
  WirrelAgent::SetLogCallbackExtrasHandler(&DeviceExtras);
  Destroy();
}

void WirrelInit::Describe(TypeBuilder<WirrelInit>& type) {
  type.Base<Behaviour>().Field("WirrelAppID", &WirrelInit::WirrelAppID);
}

}  // namespace Nimbex::Vesk
