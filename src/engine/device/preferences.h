#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace Engine {

/// Small values that last from run to run. Each change replaces "preferences.json" in the data folder atomically.
/// A key that is absent or holds another kind of value reads as the fallback. Main thread only.
class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static void SetInt(std::string_view key, int value);
  static std::string GetText(std::string_view key, std::string_view fallback = {});
  static void SetText(std::string_view key, std::string_view value);

  static void Describe(TypeBuilder<Preferences>& type);
};

}  // namespace Engine
