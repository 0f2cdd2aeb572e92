#include "engine/script/vm/box.h"

#include "engine/script/vm/machine.h"

namespace Engine::Vm {

Box::Box(const Value& value, BoxMode mode) : _type(&value.GetType()) {
  const auto* object = std::get_if<std::shared_ptr<void>>(&value.Raw());
  if (object) _link = *object;
  // A borrowed object without an owner cannot be watched.
  if (mode == BoxMode::Own || _link.expired()) _owned = value;
}

bool Box::SharesOwnerWith(const Value& value) const {
  const auto* object = std::get_if<std::shared_ptr<void>>(&value.Raw());
  return object && !_link.owner_before(*object) && !object->owner_before(_link);
}

void PushBox(lua_State* lua, const Value& value, BoxMode mode) {
  luaL_checkstack(lua, 8, nullptr);
  const CallBindings::Binding& binding = Machine::Of(lua).Bindings.Find(lua, value);
  const auto* object = std::get_if<std::shared_ptr<void>>(&value.Raw());
  const lua_Integer key = object ? reinterpret_cast<intptr_t>(object->get()) : std::get<int64_t>(value.Raw());

  binding.Boxes.Push(lua);
  lua_rawgeti(lua, -1, key);
  // The address of an object that has gone may be in use again.
  if (const Box* known = FindBox(lua, -1); !known || (object && !known->SharesOwnerWith(value))) {
    lua_pop(lua, 1);
    new (lua_newuserdatauv(lua, sizeof(Box), 0)) Box(value, binding.IsLinked ? BoxMode::Link : mode);
    binding.Metatable.Push(lua);
    lua_setmetatable(lua, -2);
    lua_pushvalue(lua, -1);
    lua_rawseti(lua, -3, key);
  }
  lua_remove(lua, -2);
}

}  // namespace Engine::Vm
