#pragma once

#include <memory>

#include "engine/core/task.h"
#include "framework/app/version.h"

namespace ObelModel {

/// The version of the running program, and the one that the version server announces.
class AppVersion {
 public:
  /// At first the resource "Version_iOS_App" or "Version_Android_App"; null when that is missing.
  static std::shared_ptr<Version> LocalVersion();
  static void SetLocalVersion(std::shared_ptr<Version> version);

  /// Always true; nothing is compared.
  static Task<bool> IsUpdated();

  static void Describe(TypeBuilder<AppVersion>& type);
};

}  // namespace ObelModel
