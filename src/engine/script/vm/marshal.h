#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/script/vm/box.h"

// How values cross between Lua and compiled code. The table in "docs/scripting.md" gives the rules.

namespace Engine::Vm {

/// How well a Lua value suits a type; this is what picks an overload.
enum class Fit { None, Converts, Exact };

/// Looks at the first element of a list only; `Read` may still refuse the others.
Fit FitOf(lua_State* lua, int index, const Type& type);
Value ReadConverted(lua_State* lua, int index, const Type& type);
/// Throws `InvalidCastError`. Whether a number is in range is checked when the value is unboxed. Plain numbers, the
/// commonest arguments, are read here; `ReadConverted` sees to the rest.
inline Value Read(lua_State* lua, int index, const Type& type) {
  if (type.Kind() == TypeKind::Integer && lua_isinteger(lua, index)) {
    return {type, static_cast<int64_t>(lua_tointeger(lua, index))};
  }
  if (type.Kind() == TypeKind::Real && lua_type(lua, index) == LUA_TNUMBER) return {type, lua_tonumber(lua, index)};
  return ReadConverted(lua, index, type);
}
/// Like reading any value, but instances of script classes are copied as maps too.
Value ReadSnapshot(lua_State* lua, int index);
void Push(lua_State* lua, const Value& value);

inline void PushText(lua_State* lua, std::string_view text) { lua_pushlstring(lua, text.data(), text.size()); }
/// What `tostring` gives.
std::string TextOf(lua_State* lua, int index);
/// What a message calls the value's type.
std::string NounOf(lua_State* lua, int index);
/// Of a function; nothing when it takes any number.
std::optional<int> ParameterCount(lua_State* lua, int index);

}  // namespace Engine::Vm
