#pragma once

#include <lua.hpp>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/core/event.h"
#include "engine/script/cross_binding_adaptor.h"
#include "engine/script/delegate_shapes.h"
#include "engine/script/vm/bindings.h"
#include "engine/script/vm/classes.h"
#include "engine/script/vm/name_index.h"
#include "engine/script/vm/routines.h"

/// The inside of a `ScriptDomain`. Lua's errors unwind C++ frames but are no `std::exception`, so the two kinds are
/// translated at the border: C++ enters Lua only through `Machine::Protect` or a routine, and Lua calls only functions
/// that are wrapped in `Entry`. A function that takes a `lua_State*` runs inside one of these and may raise either.
namespace Engine::Vm {

/// One Lua state with all that belongs to it. Whoever runs script code holds a shared pointer meanwhile, so a machine
/// that is let go from the inside lasts until that call has returned.
class Machine : public std::enable_shared_from_this<Machine> {
 public:
  static std::shared_ptr<Machine> Create();
  static Machine& Of(lua_State* lua) { return **static_cast<Machine**>(lua_getextraspace(lua)); }
  ~Machine();

  /// Runs `work` with an empty stack. Its exceptions pass; Lua's errors are thrown as `ScriptError`.
  template <class Work>
  void Protect(Work work) {
    Protect([](lua_State* lua, void* context) { (*static_cast<Work*>(context))(lua); }, &work);
  }

  /// The value at `index` as a `ScriptObject`; nothing for nil.
  Value Hold(lua_State* lua, int index);
  void Push(lua_State* lua, const ScriptObject& object) const;
  /// The script object at `index` as an instance of a compiled interface that has an adaptor.
  Value Wrap(lua_State* lua, int index, const Type& interface);

  /// The script function at `index` as a callback. All that are made of one function are equal.
  Value::Function MakeFunction(lua_State* lua, int index, const Type& result);
  /// The script function that `MakeFunction` made the callback of, or null.
  std::shared_ptr<ScriptObject> FindFunction(const Value::Function& callback) const;

  /// Pushes a member of the table that the prelude returned.
  void PushHelper(lua_State* lua, const char* name) const;

  const std::shared_ptr<DroppedAnchors> Dropped = std::make_shared<DroppedAnchors>();
  /// The thread whose code is running, or the main one.
  lua_State* Running = nullptr;

  NameIndex Names;
  CallBindings Bindings;
  ScriptClasses Classes;
  RoutineRunner Routines;
  DelegateShapes Delegates;
  std::map<const Type*, std::shared_ptr<CrossBindingAdaptor>> Adaptors;

 private:
  void Protect(void (*work)(lua_State*, void*), void* context);
  /// Once a frame, so that what script code has let go is freed even while it allocates nothing.
  void Tidy();

  lua_State* _main = nullptr;
  std::optional<Anchor> _helpers;
  /// By the address of the Lua object.
  std::unordered_map<const void*, std::weak_ptr<ScriptObject>> _heldObjects;
  Subscription _tidying;
};

}  // namespace Engine::Vm
