#pragma once

#include <lua.hpp>
#include <optional>

#include "engine/core/value.h"

// Vectors and colours are tables of their components, with the metatables that the prelude makes.

namespace Engine::Vm {

void PushVector(lua_State* lua, const Value& vector);
/// The type that the value's metatable stands for; null when it is none of them.
const Type* VectorTypeOf(lua_State* lua, int index);
/// From a table of named or listed components. A missing z or w is 0 and a missing alpha 1.
std::optional<Vector4> ReadVector(lua_State* lua, int index, const Type& type);

}  // namespace Engine::Vm
