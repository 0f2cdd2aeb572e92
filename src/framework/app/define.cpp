/*
 * Keeps one set of build flags for the whole program and registers each flag for reflection under
 * its own name. `Get` fills the set from the device and the build settings the first time; later
 * reads and writes reach that same object, so a changed flag holds for every later reader.
 */
#include "framework/app/define.h"

#include "engine/core/global.h"
#include "engine/core/reflection.h"
#include "engine/device/build_settings.h"
#include "engine/device/device.h"

namespace ObelModel {
namespace {

struct BuildFlags {
  // `IsAsync` and `IsInterpreted` are not listed, so they keep their default of true.
  Define Flags{.IsEditorMode = Device::CurrentPlatform() == Platform::Editor,
               .IsDevelopmentBuild = Device::IsDebugBuild(),
               .IsDevServer = BuildSettings::Flag("dev_server"),
               .IsInternal = BuildSettings::Flag("internal_build"),
               .IsIOS = Device::CurrentPlatform() == Platform::IOS};
};

template <bool Define::* Flag>
void DescribeFlag(TypeBuilder<Define>& type, std::string name) {
  type.StaticProperty(std::move(name), [] { return Define::Get().*Flag; }, [](bool on) { Define::Get().*Flag = on; });
}

}  // namespace

Define& Define::Get() { return Global<BuildFlags>::Get().Flags; }

// The match is case-sensitive: "ipad7,5" gives true, "iPad7,5" gives false.
bool Define::IsIpad() { return Device::Name().starts_with("ipad"); }

void Define::Describe(TypeBuilder<Define>& type) {
  DescribeFlag<&Define::IsAsync>(type, "IsAsync");
  DescribeFlag<&Define::IsEditorMode>(type, "IsEditorMode");
  DescribeFlag<&Define::IsDevelopmentBuild>(type, "IsDevelopmentBuild");
  DescribeFlag<&Define::IsDevServer>(type, "IsDevServer");
  DescribeFlag<&Define::IsInternal>(type, "IsInternal");
  DescribeFlag<&Define::IsInterpreted>(type, "IsInterpreted");
  DescribeFlag<&Define::IsIOS>(type, "IsIOS");
  type.StaticProperty("IsIpad", &IsIpad);
}

}  // namespace ObelModel
