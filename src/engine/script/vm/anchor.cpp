/*
 * Pins Lua values in the registry by slot number, and queues the slots of destroyed anchors under
 * a lock.
 */
#include "engine/script/vm/anchor.h"

#include "engine/script/vm/machine.h"

namespace Engine::Vm {

Anchor::Anchor(lua_State* lua, int index) : _dropped(Machine::Of(lua).Dropped) {
  lua_pushvalue(lua, index);
  _slot = luaL_ref(lua, LUA_REGISTRYINDEX);
}

Anchor::~Anchor() {
  // A moved-from anchor has no queue, and its slot belongs to the new one.
  if (!_dropped) return;
  const std::lock_guard lock(_dropped->Mutex);
  _dropped->Slots.push_back(_slot);
}

void Anchor::Push(lua_State* lua) const { lua_rawgeti(lua, LUA_REGISTRYINDEX, _slot); }

void Anchor::Replace(lua_State* lua) const { lua_rawseti(lua, LUA_REGISTRYINDEX, _slot); }

}  // namespace Engine::Vm
