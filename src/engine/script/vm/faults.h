#pragma once

#include <lua.hpp>

#include "engine/script/script_error.h"

namespace Engine::Vm {

/// The error that the value at `index` stands for, raised by the innermost script frame of `thread`.
ScriptError ErrorOf(lua_State* lua, int index, lua_State* thread);
/// What compiled code is to catch: a cancellation stays one, so that it is not reported as a fault.
std::exception_ptr ToException(const ScriptError& error);

/// Pushes the `ScriptError` for an exception that the running script code ran into.
void PushError(lua_State* lua, const std::exception& error);

/// The form in which Lua may call `Body`: its exceptions become Lua errors.
template <lua_CFunction Body>
int Entry(lua_State* lua) {
  try {
    return Body(lua);
  } catch (const std::exception& error) {
    PushError(lua, error);
  }
  return lua_error(lua);
}

}  // namespace Engine::Vm
