#pragma once

#include <optional>
#include <string>

#include "engine/device/java.h"

namespace Nimbex {

/// What the update service's Java class knows of the installed program package. An answer that is not available is
/// nothing.
class FerrowFunction {
 public:
  static std::optional<std::string> GetCurrentVersionApkPath();
  /// The folder of the package's expansion files.
  static std::optional<std::string> GetCurrentVersionObbPath();
  static std::optional<std::string> GetCurrentVersionCode();
  static std::optional<std::string> GetCurrentBundleId();
  static std::optional<std::string> GetCurrentSDCardPath();

  /// The address of the packed first resources: inside the package, or else inside its main or patch expansion file.
  static std::optional<std::string> GetFirstExtractQuffPath(bool bFirst_source_in_apk, bool bObb_type);

  /// Null when there is no activity.
  static Engine::JavaObject ApplicationContext();
  /// The installer's answer, which is 0 when it has started.
  static int InstallApk(const std::string& path, const Engine::JavaObject& context);
};

}  // namespace Nimbex
