#include "framework/app/app_version.h"

#include "engine/assets/content.h"
#include "engine/core/global.h"
#include "framework/app/define.h"

namespace ObelModel {
namespace {

struct KnownVersions {
  std::shared_ptr<Version> Local =
      Resources::Load<Version>(Define::Get().IsIOS ? "Version_iOS_App" : "Version_Android_App");
};

KnownVersions& Versions() { return Global<KnownVersions>::Get(); }

}  // namespace

std::shared_ptr<Version> AppVersion::LocalVersion() { return Versions().Local; }

void AppVersion::SetLocalVersion(std::shared_ptr<Version> version) { Versions().Local = std::move(version); }

Task<bool> AppVersion::IsUpdated() { co_return true; }

void AppVersion::Describe(TypeBuilder<AppVersion>& type) {
  type.StaticProperty("LocalVersion", &LocalVersion, &SetLocalVersion).Static("IsUpdated", &IsUpdated);
}

}  // namespace ObelModel
