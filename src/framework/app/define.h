#pragma once

#include "engine/core/ref.h"
#include "framework/model.h"

namespace ObelModel {

/// The flags of this build, which the hot-update assembly may change: `Define::Get().IsIOS`.
struct Define {
  bool IsAsync = true;
  /// The platform is the editor.
  bool IsEditorMode = false;
  /// The build settings "debug_build", "dev_server" and "internal_build".
  bool IsDevelopmentBuild = false;
  bool IsDevServer = false;
  bool IsInternal = false;
  bool IsInterpreted = true;
  bool IsIOS = false;

  /// The flags are read from the build's settings on first use.
  static Define& Get();
  /// Whether the device's name begins with "ipad", in lower case.
  static bool IsIpad();

  static void Describe(TypeBuilder<Define>& type);
};

}  // namespace ObelModel
