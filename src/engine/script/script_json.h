#pragma once

#include <string>
#include <string_view>

#include "engine/core/reflection.h"

namespace Engine {

class ScriptDomain;

/// JSON for script code.
class ScriptJson {
 public:
  /// Maps, lists and plain values.
  static Value ToObject(std::string_view text);
  /// A record of a described class; members that it does not have are skipped.
  static Value ToObject(const Type& type, std::string_view text);
  /// Writes records by their stored fields and script objects by all of theirs.
  static std::string ToJson(const Value& value);

  /// Lets `ToObject` make instances of the domain's script classes too.
  static void RegisterRedirections(ScriptDomain& domain);

  static void Describe(TypeBuilder<ScriptJson>& type);
};

}  // namespace Engine
