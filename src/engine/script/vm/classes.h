#pragma once

#include <deque>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/core/assembly.h"
#include "engine/core/type.h"
#include "engine/script/script_image.h"
#include "engine/script/vm/anchor.h"

namespace Engine::Vm {

/// A class of the loaded image.
struct ScriptClass {
  ScriptClass(const ScriptImage::Class& listed, const ScriptClass* base);

  bool HasStaticMethod(std::string_view name, size_t parameterCount) const;

  const ScriptImage::Class Listed;
  const ScriptClass* const Base;
  const Type Reflection;
  /// Empty until the class's file has declared it.
  std::optional<Anchor> Table;
};

/// The files and classes of the loaded image. A file runs when it is first required or one of its classes is needed.
class ScriptClasses {
 public:
  /// Throws `BadImageError`, and then keeps nothing of the image.
  void Load(lua_State* lua, const ScriptImage& image);

  std::vector<const Type*> Types() const { return _assembly.Types(); }
  /// All classes, in the image's order. Their attributes are there once `DeclareAll` has run.
  Assembly& Listed() { return _assembly; }
  /// Runs the files of the classes that have not been declared yet.
  void DeclareAll(lua_State* lua);
  const ScriptClass* Find(std::string_view fullName) const;
  const ScriptClass* Find(const Type& type) const;
  /// The class that the Lua value is, and the one that it is an instance of.
  const ScriptClass* FindClass(lua_State* lua, int index) const;
  const ScriptClass* FindClassOf(lua_State* lua, int index) const;

  void Push(lua_State* lua, const ScriptClass& wanted);
  /// Pushes what the file returned.
  void PushModule(lua_State* lua, const std::string& name);

  /// Takes the class's table, its name, and its base, interfaces and attributes from the stack; pushes the base or nil.
  void Declare(lua_State* lua);

 private:
  struct Module {
    Anchor Chunk;
    bool IsRunning = false;
    std::optional<Anchor> Result;
  };

  /// Lists the functions of the class's table among its methods, for compiled code that looks them up by name. Each
  /// takes the instance first.
  static void ListMethods(lua_State* lua, const ScriptClass& declared);

  std::map<std::string, Module> _modules;
  std::deque<ScriptClass> _classes;
  std::map<std::string_view, ScriptClass*> _byName;
  std::unordered_map<const void*, const ScriptClass*> _byTable;
  Assembly _assembly;
};

}  // namespace Engine::Vm
