#pragma once

#include <string>
#include <vector>

#include "engine/script/vm/box.h"

// How script code calls compiled code.

namespace Engine::Vm {

/// The methods of one name, those of the most derived class first. Either all are static or none.
struct Overloads {
  /// Such as "SceneObject.SetParent".
  std::string Name;
  std::vector<const MethodInfo*> Candidates;
};

/// Pushes the function that calls whichever overload fits its arguments best. `overloads` must outlive it.
void PushMethod(lua_State* lua, const Overloads& overloads);
/// Makes an instance or a member of `type` from the whole stack, and returns the number of results.
int Construct(lua_State* lua, const Type& type);

/// Sets a field from the Lua value at `index`.
void SetField(lua_State* lua, const Value& self, const FieldInfo& field, int index);
/// Pushes what a member of `self` (which may be null) gave. A part of a linked object is linked too.
void PushResult(lua_State* lua, const Value& result, const Box* self);

/// Pushes a compiled callback as a function.
void PushCallback(lua_State* lua, const Value& callback);
/// The callback of a function that `PushCallback` made; nothing for any other value.
Value FindCallback(lua_State* lua, int index);

}  // namespace Engine::Vm
