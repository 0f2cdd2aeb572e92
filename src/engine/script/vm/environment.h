#pragma once

#include <lua.hpp>
#include <string>

// What script code finds under its global names.

namespace Engine::Vm {

/// Opens the libraries that cannot reach outside the interpreter and the functions of "docs/scripting.md". Pushes the
/// prelude's helpers.
void OpenEnvironment(lua_State* lua);

/// Pushes the type or the scope of types that has this name. Returns false, and pushes nothing, when there is none.
bool PushNamed(lua_State* lua, const std::string& name);

/// `mode` is "k" or "v".
void PushWeakTable(lua_State* lua, const char* mode);

}  // namespace Engine::Vm
