#include "engine/script/vm/environment.h"

#include "engine/core/console.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/script/vm/faults.h"
#include "engine/script/vm/machine.h"
#include "engine/script/vm/marshal.h"
#include "engine/script/vm/prelude.h"

namespace Engine::Vm {
namespace {

constexpr luaL_Reg Libraries[] = {
    {LUA_GNAME, &luaopen_base},       {LUA_STRLIBNAME, &luaopen_string}, {LUA_TABLIBNAME, &luaopen_table},
    {LUA_MATHLIBNAME, &luaopen_math}, {LUA_UTF8LIBNAME, &luaopen_utf8},
};

/// `__index` of the globals and of a scope, whose upvalue is what goes before a name in it.
int ResolveName(lua_State* lua) {
  const std::string name = TextOf(lua, lua_upvalueindex(1)) + TextOf(lua, 2);
  if (!PushNamed(lua, name)) throw KeyNotFoundError(Format("\"{0}\" is not defined.", name));
  lua_pushvalue(lua, 2);
  lua_pushvalue(lua, -2);
  lua_rawset(lua, 1);
  return 1;
}

int RefuseName(lua_State* lua) {
  throw InvalidOperationError(Format("\"{0}\" is not declared; declare it with local.", TextOf(lua, 2)));
}

/// Makes the table on top of the stack find the types whose names begin with `prefix`.
void MakeScope(lua_State* lua, const std::string& prefix) {
  constexpr luaL_Reg Metamethods[] = {{"__index", &Entry<ResolveName>}, {"__newindex", &Entry<RefuseName>}, {}};
  lua_newtable(lua);
  PushText(lua, prefix);
  luaL_setfuncs(lua, Metamethods, 1);
  lua_pushboolean(lua, false);
  lua_setfield(lua, -2, "__metatable");
  lua_setmetatable(lua, -2);
}

/// Of a compiled object, a member of an enumeration or an instance of a script class; else null.
const Type* TypeOfValue(lua_State* lua, int index) {
  if (const Box* box = FindBox(lua, index)) return &box->GetType();
  const ScriptClass* own = Machine::Of(lua).Classes.FindClassOf(lua, index);
  return own ? &own->Reflection : nullptr;
}

const Type& TypeArgument(lua_State* lua, int index) { return Read(lua, index, TypeOf<Type>()).As<Type>(); }

int GetTypeOf(lua_State* lua) {
  Push(lua, Value::Of(TypeOfValue(lua, 1)));
  return 1;
}

int Is(lua_State* lua) {
  const Type* type = FitOf(lua, 1, TypeOf<Type>()) == Fit::None ? TypeOfValue(lua, 1) : &TypeArgument(lua, 1);
  const Type& wanted = TypeArgument(lua, 2);
  lua_pushboolean(lua, type && type->IsA(wanted));
  return 1;
}

int Exists(lua_State* lua) {
  bool exists = !lua_isnoneornil(lua, 1);
  if (const Box* box = FindBox(lua, 1)) {
    const Value value = box->Get();
    exists = !value.IsNull() && !(value.FindManaged() && value.FindManaged()->IsDestroyed());
  }
  lua_pushboolean(lua, exists);
  return 1;
}

int Attributes(lua_State* lua) {
  const Type& wanted = lua_isnoneornil(lua, 2) ? TypeOf<Attribute>() : TypeArgument(lua, 2);
  Value::List found;
  for (const auto& attribute : TypeArgument(lua, 1).Attributes()) {
    if (Value value = Value::Of(attribute); value.FindInstance(wanted)) found.push_back(std::move(value));
  }
  Push(lua, Value::Of(found));
  return 1;
}

int Print(lua_State* lua) {
  std::vector<std::string> pieces;
  for (int i = 1, count = lua_gettop(lua); i <= count; ++i) pieces.push_back(TextOf(lua, i));
  Console::Info(Join(pieces, " "));
  return 0;
}

int RequireModule(lua_State* lua) {
  Machine::Of(lua).Classes.PushModule(lua, TextOf(lua, 1));
  return 1;
}

int DeclareClass(lua_State* lua) {
  Machine::Of(lua).Classes.Declare(lua);
  return 1;
}

constexpr luaL_Reg Functions[] = {
    {"async", &Entry<RoutineRunner::Async>},
    {"attributes", &Entry<Attributes>},
    {"exists", &Entry<Exists>},
    {"is", &Entry<Is>},
    {"print", &Entry<Print>},
    {"require", &Entry<RequireModule>},
    {"typeof", &Entry<GetTypeOf>},
    {},
};

}  // namespace

void OpenEnvironment(lua_State* lua) {
  for (const luaL_Reg& library : Libraries) luaL_requiref(lua, library.name, library.func, true);
  lua_pushglobaltable(lua);
  luaL_setfuncs(lua, Functions, 0);
  PushWeakTable(lua, "k");
  lua_pushcclosure(lua, &Entry<RoutineRunner::Await>, 1);
  lua_setglobal(lua, "await");
  Push(lua, Value::Of(TypeOf<TaskSource>()));
  lua_setglobal(lua, "TaskSource");

  if (luaL_loadbufferx(lua, Prelude.data(), Prelude.size(), "=prelude", "t") != LUA_OK) lua_error(lua);
  lua_pushcfunction(lua, &Entry<DeclareClass>);
  lua_pushinteger(lua, static_cast<lua_Integer>(Random::Bits()));
  lua_call(lua, 2, 1);
  lua_insert(lua, -2);
  MakeScope(lua, "");
  lua_pop(lua, 1);
}

bool PushNamed(lua_State* lua, const std::string& name) {
  const NameIndex& names = Machine::Of(lua).Names;
  if (const Type* type = names.Find(name)) {
    Push(lua, Value::Of(*type));
  } else if (names.IsScope(name)) {
    lua_newtable(lua);
    MakeScope(lua, name + ".");
  } else {
    return false;
  }
  return true;
}

void PushWeakTable(lua_State* lua, const char* mode) {
  lua_newtable(lua);
  lua_newtable(lua);
  lua_pushstring(lua, mode);
  lua_setfield(lua, -2, "__mode");
  lua_setmetatable(lua, -2);
}

}  // namespace Engine::Vm
