/*
 * Composes the text of a script error and describes to script code what it can read from one.
 */
#include "engine/script/script_error.h"

#include "engine/core/reflection.h"

namespace Engine {
namespace {

// "a.lua:3", "Timeout" and "late" give "a.lua:3: Timeout: late". The kind "ScriptError" is left
// out, as is an empty place.
std::string Compose(const std::string& place, const std::string& kind, const std::string& message) {
  return (place.empty() ? "" : place + ": ") + (kind == "ScriptError" ? "" : kind + ": ") + message;
}

}  // namespace

// The base is initialised first, so the text is composed before `kind` and `message` are moved
// away.
ScriptError::ScriptError(std::string kind, std::string message, const std::string& place, std::string stackTrace)
    : Error(Compose(place, kind, message)), _kind(std::move(kind)), _message(std::move(message)) {
  SetStackTrace(std::move(stackTrace));
}

void ScriptError::Describe(TypeBuilder<ScriptError>& type) {
  type.Property("Kind", &ScriptError::Kind)
      .Property("Message", &ScriptError::Message)
      .Property("IsCancellation", &ScriptError::IsCancellation)
      .Property("StackTrace", &ScriptError::StackTrace)
      .Method("ToString", [](ScriptError& self) { return std::string(self.what()); });
}

}  // namespace Engine
