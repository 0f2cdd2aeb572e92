/*
 * Answers permission requests from the stored preferences and, the first time, from the build
 * settings. An answer is kept as an integer under a key such as "Permission:camera", so the
 * numeric order of `PermissionState` is part of the stored format.
 */
#include "engine/device/permissions.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/device/build_settings.h"
#include "engine/device/preferences.h"

namespace Engine {
namespace {

std::string KeyOf(std::string_view permission) { return Format("Permission:{0}", permission); }

}  // namespace

PermissionState Permissions::StateOf(std::string_view permission) {
  return static_cast<PermissionState>(
      Preferences::GetInt(KeyOf(permission), static_cast<int>(PermissionState::ShouldAsk)));
}

PermissionState Permissions::Request(std::string_view permission) {
  // A stored denial stands too: later changes to the build setting do not reach a name already
  // answered.
  if (StateOf(permission) == PermissionState::ShouldAsk) {
    const Json* denied = BuildSettings::Find("denied_permissions");
    const bool isDenied = denied && std::ranges::count(denied->AsArray(), Json(permission)) > 0;
    Preferences::SetInt(KeyOf(permission),
                        static_cast<int>(isDenied ? PermissionState::Denied : PermissionState::Granted));
  }
  return StateOf(permission);
}

}  // namespace Engine
