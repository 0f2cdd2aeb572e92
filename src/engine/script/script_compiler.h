#pragma once

#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/script/script_image.h"

namespace Engine {

struct ScriptSource {
  /// Relative to the script folder, such as "screens/home.lua". Errors name it.
  std::string File;
  std::string Text;
};

/// Every ".lua" file below `folder`, in the order of their paths.
std::vector<ScriptSource> ReadScriptFolder(const Path& folder);

/// Compiles the sources without running them, and lists the classes and static methods that are declared at the
/// start of a line. A mistake throws `FormatError` with the file and the line.
ScriptImage CompileScripts(const std::vector<ScriptSource>& sources);

}  // namespace Engine
