/*
 * Gives compiled code access to a Lua value through an anchor and a weak link to its machine. Each
 * lookup or conversion locks that link, pushes the value and works inside `Protect`; without a
 * machine the result stays empty.
 */
#include "engine/script/script_object.h"

#include "engine/script/vm/machine.h"
#include "engine/script/vm/marshal.h"

namespace Engine {

using namespace Vm;

ScriptObject::ScriptObject(lua_State* lua, int index)
    : _machine(Machine::Of(lua).weak_from_this()), _value(lua, index) {}

ScriptMethod ScriptObject::FindMethod(std::string_view name, std::optional<int> parameterCount) const {
  ScriptMethod method;
  const auto machine = _machine.lock();
  if (!machine) return method;
  machine->Protect([&](lua_State* lua) {
    _value.Push(lua);
    if (!lua_istable(lua, -1)) return;
    PushText(lua, name);
    // This lookup honours metatables, which is how inherited methods can be found.
    if (lua_gettable(lua, -2) != LUA_TFUNCTION) return;
    // Lua's count includes `self`, so asking for 2 requires 3. A function whose count is unknown
    // passes, since the fallback equals the wanted number.
    if (parameterCount && ParameterCount(lua, -1).value_or(*parameterCount + 1) != *parameterCount + 1) return;

    const Value::Function function = machine->MakeFunction(lua, -1, TypeOf<Value>());
    method = ScriptMethod([function, self = Value::Of(*this)](std::span<const Value> arguments) {
      // The object goes first, as in a call with a colon in Lua.
      Value::List all{self};
      all.insert(all.end(), arguments.begin(), arguments.end());
      return function(all);
    });
  });
  return method;
}

std::string ScriptObject::ToString() const {
  std::string text;
  if (const auto machine = _machine.lock()) {
    machine->Protect([&](lua_State* lua) {
      _value.Push(lua);
      text = TextOf(lua, -1);
    });
  }
  return text;
}

Value ScriptObject::Snapshot() const {
  Value copy;
  if (const auto machine = _machine.lock()) {
    machine->Protect([&](lua_State* lua) {
      _value.Push(lua);
      copy = ReadSnapshot(lua, -1);
    });
  }
  return copy;
}

void ScriptObject::Describe(TypeBuilder<ScriptObject>& type) {
  type.Base<Reflected>().Method("ToString", &ScriptObject::ToString);
}

}  // namespace Engine
