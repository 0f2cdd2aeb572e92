#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace Engine {

/// The settings of the build, from the content's "settings.json". No update replaces them. Reading a setting of
/// another kind throws a `ContentError` that names it.
class BuildSettings {
 public:
  /// Null when the setting is absent.
  static const Json* Find(std::string_view key);
  static std::string Text(std::string_view key, std::string_view fallback = {});
  static int64_t Integer(std::string_view key, int64_t fallback = 0);
  static bool Flag(std::string_view key, bool fallback = false);

  /// Overrides a setting for this run. Not while other threads read settings.
  static void Set(std::string_view key, Json value);
};

}  // namespace Engine
