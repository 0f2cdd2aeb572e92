#pragma once

#include <string_view>

namespace Engine {

enum class PermissionState { Denied, Granted, ShouldAsk };

/// The system's runtime permissions, by name. An answer is remembered from run to run.
///
/// A computer has no system dialog to ask with: a request is granted unless the build setting "denied_permissions"
/// lists the name.
class Permissions {
 public:
  static PermissionState StateOf(std::string_view permission);
  static bool IsGranted(std::string_view permission) { return StateOf(permission) == PermissionState::Granted; }
  /// Asks the player, unless they have answered before, and returns the answer.
  static PermissionState Request(std::string_view permission);
};

}  // namespace Engine
