#include "framework/helpers/mobile_helper.h"

#include "engine/device/device.h"

namespace ObelModel {

std::string MobileHelper::GetMobileCarrier() {
  const JavaObject activity = CurrentActivity();
  return activity ? activity.Call<std::string>("GetMobileCarrier") : "其他";
}

std::string MobileHelper::GetNetworkType() {
  const JavaObject activity = CurrentActivity();
  const std::string type = activity ? activity.Call<std::string>("GetNetworkType") : "";
  return type.empty() ? "WIFI" : type;
}

void MobileHelper::CopyText2Clipboard(std::string_view text) {
  if (const JavaObject activity = CurrentActivity()) activity.Call("CopyText2Clipboard", text);
}

std::string MobileHelper::GetDCIMPath() {
  const JavaClass environment("android.os.Environment");
  return environment
      .CallStatic<JavaObject>("getExternalStoragePublicDirectory", environment.GetStatic("DIRECTORY_DCIM"))
      .Call<std::string>("getAbsolutePath");
}

bool MobileHelper::IsNetworkConnect() { return Device::IsNetworkReachable(); }

std::string MobileHelper::GetMobileName() { return Device::Model(); }

void MobileHelper::Describe(TypeBuilder<MobileHelper>& type) {
  type.Static("GetMobileCarrier", &GetMobileCarrier)
      .Static("GetNetworkType", &GetNetworkType)
      .Static("CopyText2Clipboard", &CopyText2Clipboard)
      .Static("GetDCIMPath", &GetDCIMPath)
      .Static("IsNetworkConnect", &IsNetworkConnect)
      .Static("GetMobileName", &GetMobileName);
}

}  // namespace ObelModel
