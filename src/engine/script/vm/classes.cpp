#include "engine/script/vm/classes.h"

#include "engine/core/text.h"
#include "engine/script/bytecode.h"
#include "engine/script/vm/machine.h"
#include "engine/script/vm/marshal.h"

namespace Engine::Vm {
namespace {

/// A script class has no description to run; its members are filled in as they become known.
TypeMembers& MembersOf(const ScriptClass& scriptClass) {
  return const_cast<TypeMembers&>(scriptClass.Reflection.Members());
}

BaseInfo AsBase(const Type& type) {
  return {&type, [](void* object) { return object; }};
}

void CheckClasses(const ScriptImage& image) {
  std::set<std::string_view> earlier;
  for (const ScriptImage::Class& listed : image.Classes) {
    if ((!listed.BaseName.empty() && !earlier.contains(listed.BaseName)) || !earlier.insert(listed.FullName).second) {
      throw BadImageError("The script image's table of types is malformed.");
    }
  }
}

}  // namespace

ScriptClass::ScriptClass(const ScriptImage::Class& listed, const ScriptClass* base)
    : Listed(listed), Base(base), Reflection(listed.FullName, {}) {
  if (base) MembersOf(*this).Bases.push_back(AsBase(base->Reflection));
}

bool ScriptClass::HasStaticMethod(std::string_view name, size_t parameterCount) const {
  return std::ranges::any_of(Listed.StaticMethods, [&](const ScriptImage::StaticMethod& method) {
    return method.Name == name && method.ParameterCount == parameterCount;
  });
}

void ScriptClasses::Load(lua_State* lua, const ScriptImage& image) {
  if (!_modules.empty() || !_classes.empty()) throw InvalidOperationError("The domain already holds an assembly.");
  CheckClasses(image);
  std::map<std::string, Module> modules;
  for (const ScriptImage::Module& module : image.Modules) {
    const Bytes chunk = Bytecode::WithSymbols(module.Code, module.Symbols);
    if (luaL_loadbufferx(lua, AsText(chunk).data(), chunk.size(), module.Name.c_str(), "b") != LUA_OK) {
      throw BadImageError(TextOf(lua, -1));
    }
    modules.emplace(module.Name, Module{Anchor(lua, -1)});
    lua_pop(lua, 1);
  }

  _modules = std::move(modules);
  for (const ScriptImage::Class& listed : image.Classes) {
    ScriptClass& added = _classes.emplace_back(listed, listed.BaseName.empty() ? nullptr : Find(listed.BaseName));
    _byName[added.Listed.FullName] = &added;
    _assembly.Add(added.Reflection);
  }
}

void ScriptClasses::DeclareAll(lua_State* lua) {
  for (const ScriptClass& each : _classes) {
    if (each.Table) continue;
    Push(lua, each);
    lua_pop(lua, 1);
  }
}

const ScriptClass* ScriptClasses::Find(std::string_view fullName) const {
  const auto found = _byName.find(fullName);
  return found != _byName.end() ? found->second : nullptr;
}

const ScriptClass* ScriptClasses::Find(const Type& type) const {
  const ScriptClass* found = Find(type.FullName());
  return found && found->Reflection == type ? found : nullptr;
}

const ScriptClass* ScriptClasses::FindClass(lua_State* lua, int index) const {
  const auto found = _byTable.find(lua_topointer(lua, index));
  return found != _byTable.end() ? found->second : nullptr;
}

const ScriptClass* ScriptClasses::FindClassOf(lua_State* lua, int index) const {
  if (!lua_getmetatable(lua, index)) return nullptr;
  const ScriptClass* found = FindClass(lua, -1);
  lua_pop(lua, 1);
  return found;
}

void ScriptClasses::Push(lua_State* lua, const ScriptClass& wanted) {
  if (!wanted.Table) {
    PushModule(lua, wanted.Listed.ModuleName);
    lua_pop(lua, 1);
  }
  if (!wanted.Table) throw InvalidOperationError(Format("{0} was not declared by its file.", wanted.Listed.FullName));
  wanted.Table->Push(lua);
}

void ScriptClasses::PushModule(lua_State* lua, const std::string& name) {
  const auto found = _modules.find(name);
  if (found == _modules.end()) throw KeyNotFoundError(Format("There is no script file \"{0}\".", name));
  Module& module = found->second;
  if (module.Result) return module.Result->Push(lua);
  if (module.IsRunning)
    throw InvalidOperationError(Format("The script file \"{0}\" is needed before it has run.", name));

  module.IsRunning = true;
  const Subscription running([&] { module.IsRunning = false; });
  module.Chunk.Push(lua);
  lua_call(lua, 0, 1);
  module.Result.emplace(lua, -1);
  for (const ScriptClass& each : _classes) {
    if (each.Listed.ModuleName == name && each.Table) ListMethods(lua, each);
  }
}

void ScriptClasses::ListMethods(lua_State* lua, const ScriptClass& declared) {
  Machine& machine = Machine::Of(lua);
  std::vector<MethodInfo>& methods = MembersOf(declared).Methods;
  methods.clear();
  declared.Table->Push(lua);
  for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
    if (lua_type(lua, -2) != LUA_TSTRING || !lua_isfunction(lua, -1)) continue;
    // Whether a function takes `self` is not written down; compiled code calls those of instances.
    const int parameterCount = std::max(ParameterCount(lua, -1).value_or(1) - 1, 0);
    methods.push_back({.Name = TextOf(lua, -2),
                       .Parameters = std::vector(parameterCount, &TypeOf<Value>()),
                       .Result = &TypeOf<Value>(),
                       .Call = [function = machine.MakeFunction(lua, -1, TypeOf<Value>())](
                                   const Value& self, std::span<const Value> arguments) {
                         Value::List all{self};
                         all.insert(all.end(), arguments.begin(), arguments.end());
                         return function(all);
                       }});
  }
  lua_pop(lua, 1);
}

void ScriptClasses::Declare(lua_State* lua) {
  const std::string name = TextOf(lua, 2);
  const auto listed = _byName.find(name);
  if (listed == _byName.end()) {
    throw InvalidOperationError(Format("Declare {0} at the start of a line: local Name = class(\"...\").", name));
  }
  ScriptClass& declared = *listed->second;

  TypeMembers members;
  const ScriptClass* base = nullptr;
  for (int index = 3, top = lua_gettop(lua); index <= top; ++index) {
    const Value part = Read(lua, index, TypeOf<Value>());
    if (part.Kind() != TypeKind::Type) {
      members.Attributes.push_back(Share(part.As<Attribute>()));
      continue;
    }
    const Type& type = part.As<Type>();
    if (const ScriptClass* own = Find(type)) {
      base = own;
    } else if (!Machine::Of(lua).Adaptors.contains(&type)) {
      throw NotSupportedError(Format("{0} cannot derive from {1}, which has no adaptor.", name, type.Name()));
    }
    members.Bases.push_back(AsBase(type));
  }
  if (base != declared.Base) {
    throw InvalidOperationError(Format("The one base of {0} must follow its name, spelt as the class's name.", name));
  }
  // Compiled code that knows the class only by its type, such as an index of attributed classes, makes instances so.
  members.Constructors.push_back({.Name = name,
                                  .Result = &TypeOf<ScriptObject>(),
                                  .Call = [link = Machine::Of(lua).weak_from_this(), &declared](const Value&, auto) {
                                    const auto machine = link.lock();
                                    Value instance;
                                    if (!machine) return instance;
                                    machine->Protect([&](lua_State* running) {
                                      machine->Classes.Push(running, declared);
                                      lua_call(running, 0, 1);
                                      instance = machine->Hold(running, -1);
                                    });
                                    return instance;
                                  }});

  MembersOf(declared) = std::move(members);
  std::erase_if(_byTable, [&](const auto& entry) { return entry.second == &declared; });  // A failed file runs again.
  declared.Table.emplace(lua, 1);
  _byTable[lua_topointer(lua, 1)] = &declared;
  base ? Push(lua, *base) : lua_pushnil(lua);
}

}  // namespace Engine::Vm
