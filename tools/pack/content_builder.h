#pragma once

#include <map>

#include "pack/secrets.h"

namespace Pack {

/// Compiles, signs and encrypts the scripts below `scriptFolder` into "script/Hotfix.dll" and "script/Hotfix.pdb" of
/// a content folder, and lists the two in that folder's catalogue.
void PackScripts(const Path& scriptFolder, const Secrets& secrets, const Path& contentFolder);

struct ContentSources {
  Path ContentFolder;
  Path ScriptFolder;
  Path SettingsFile;
  Path SecretsFile;
  /// When set, it is packed into the streaming file "first_source.png", as the version that the content's resource
  /// "Android_FirstSourceVersion" gives.
  Path FirstResourcesFolder;
  /// These replace the settings of the same names.
  std::map<std::string, std::string> TextSettings;
};

/// Builds the folder that the client runs on: the content files, the settings with their secrets, and the packed
/// scripts. An earlier build in `output` is replaced, but only by a complete one; any other folder is refused.
void BuildContent(const ContentSources& sources, const Path& output);

}  // namespace Pack
