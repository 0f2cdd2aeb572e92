/*
 * Converts vectors and colours between engine values and Lua tables. The metatable marks the type:
 * `PushVector` sets it and `VectorTypeOf` recognises it, while `ReadVector` goes by the components
 * alone and so accepts plain tables too.
 */
#include "engine/script/vm/vectors.h"

#include "engine/script/vm/machine.h"

namespace Engine::Vm {
namespace {

struct VectorKind {
  const char* Name;
  const Type& (*GetType)();
  std::array<const char*, 4> Components;
};

// `KindOf` relies on this order: sizes 2, 3 and 4 lie at 0, 1 and 2, and the colour at 3.
constexpr VectorKind Kinds[] = {
    {"Vector2", &TypeOf<Vector2>, {"x", "y"}},
    {"Vector3", &TypeOf<Vector3>, {"x", "y", "z"}},
    {"Vector4", &TypeOf<Vector4>, {"x", "y", "z", "w"}},
    {"Color", &TypeOf<Color>, {"r", "g", "b", "a"}},
};

const VectorKind& KindOf(const Type& type) { return Kinds[type.Kind() == TypeKind::Color ? 3 : type.Shape().Size - 2]; }

}  // namespace

void PushVector(lua_State* lua, const Value& vector) {
  const VectorKind& kind = KindOf(vector.GetType());
  const int size = vector.GetType().Shape().Size;
  lua_createtable(lua, 0, size);
  for (int i = 0; i < size; ++i) {
    lua_pushnumber(lua, std::get<Vector4>(vector.Raw())[i]);
    lua_setfield(lua, -2, kind.Components[i]);
  }
  Machine::Of(lua).PushHelper(lua, kind.Name);
  lua_setmetatable(lua, -2);
}

const Type* VectorTypeOf(lua_State* lua, int index) {
  if (!lua_getmetatable(lua, index)) return nullptr;
  const auto* kind = std::ranges::find_if(Kinds, [&](const VectorKind& each) {
    // Each helper is popped again, so the value's metatable stays just below the next one.
    Machine::Of(lua).PushHelper(lua, each.Name);
    const bool isIt = lua_rawequal(lua, -1, -2);
    lua_pop(lua, 1);
    return isIt;
  });
  lua_pop(lua, 1);
  return kind != std::end(Kinds) ? &kind->GetType() : nullptr;
}

std::optional<Vector4> ReadVector(lua_State* lua, int index, const Type& type) {
  const bool isColor = type.Kind() == TypeKind::Color;
  // A table with list elements is read by position alone: as a Vector3, {1, 2} gives (1, 2, 0).
  const bool isListed = lua_rawlen(lua, index) > 0;
  Vector4 vector(0, 0, 0, isColor ? 1 : 0);
  for (int i = 0; i < type.Shape().Size; ++i) {
    const int found = isListed ? lua_rawgeti(lua, index, i + 1) : lua_getfield(lua, index, KindOf(type).Components[i]);
    if (found == LUA_TNUMBER) vector[i] = static_cast<float>(lua_tonumber(lua, -1));
    // Popping in each round keeps a negative `index` pointing at the table.
    lua_pop(lua, 1);
    const bool mayBeMissing = i >= (isColor ? 3 : 2);
    // Only nil counts as missing; a numeric string makes the whole read fail.
    if (found != LUA_TNUMBER && (found != LUA_TNIL || !mayBeMissing)) return std::nullopt;
  }
  return vector;
}

}  // namespace Engine::Vm
