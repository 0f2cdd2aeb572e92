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

  /// Asks the host of the build setting "version_host", until one answer has been good. Null, with a logged error,
  /// when the answer has neither three nor four parts; any other fault fails the task.
  static Task<std::shared_ptr<Version>> GetServerVersion();
  /// Always true; nothing is compared.
  static Task<bool> IsUpdated();

  static void Describe(TypeBuilder<AppVersion>& type);
};

}  // namespace ObelModel
