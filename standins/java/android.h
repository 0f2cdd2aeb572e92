#pragma once

#include <string>

#include "engine/core/ref.h"

namespace StandIns {

/// The game's activity, which also serves as its application context. The clipboard is a file in the data folder.
struct Activity {
  static void Describe(Engine::TypeBuilder<Activity>& type);
};

/// "java.io.File".
struct File {
  std::string AbsolutePath;

  static void Describe(Engine::TypeBuilder<File>& type);
};

/// "android.os.Environment". The public folders lie in the data folder.
struct Environment {
  static void Describe(Engine::TypeBuilder<Environment>& type);
};

}  // namespace StandIns
