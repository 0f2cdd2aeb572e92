#include "framework/helpers/path_helper.h"

#include "engine/core/reflection.h"
#include "engine/device/device.h"

namespace ObelModel {

std::string PathHelper::AppHotfixResPath() {
  return Device::IsPhone() ? (Paths::PersistentData() / Device::ProductName()).string() : AppResPath();
}

std::string PathHelper::AppResPath() { return Paths::StreamingAssets(); }

std::string PathHelper::Screenshot() {
  const Path folder = AppHotfixResPath();
  std::filesystem::create_directories(folder);
  return folder / "Screenshot.png";
}

void PathHelper::Describe(TypeBuilder<PathHelper>& type) {
  type.StaticProperty("AppHotfixResPath", &AppHotfixResPath)
      .StaticProperty("AppResPath", &AppResPath)
      .StaticProperty("AppResPath4Web", &AppResPath4Web)
      .StaticProperty("Screenshot", &Screenshot);
}

}  // namespace ObelModel
