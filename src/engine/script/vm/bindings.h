#pragma once

#include <deque>
#include <map>
#include <unordered_map>

#include "engine/core/reflection.h"
#include "engine/script/vm/anchor.h"
#include "engine/script/vm/calls.h"

namespace Engine::Vm {

/// Turns reflection descriptions into the metatables of boxes, each when script code first meets its type.
class CallBindings {
 public:
  struct Binding {
    Anchor Metatable;
    /// The boxes that are in use, by their object's address or their member's number. It keeps none alive.
    Anchor Boxes;
    bool IsLinked;
  };

  void AddLinkedType(const Type& type) { _linkedTypes.push_back(&type); }
  bool IsLinked(const Type& type) const;
  void Redirect(const MethodInfo& method, decltype(MethodInfo::Call) call);

  /// The binding that a box of `value` needs: that of the instances of its type, or for a type that of its statics.
  const Binding& Find(lua_State* lua, const Value& value);

 private:
  Binding Bind(lua_State* lua, const Type& type, bool isStatic);
  /// Pushes a table from names to the closures of methods and the addresses of fields, and returns whether it holds a
  /// field.
  bool PushMembers(lua_State* lua, const Type& type, bool isStatic);

  std::vector<const Type*> _linkedTypes;
  std::map<const MethodInfo*, MethodInfo> _redirected;
  std::unordered_map<const Type*, Binding> _instances;
  std::unordered_map<const Type*, Binding> _statics;
  /// Closures point to these.
  std::deque<Overloads> _overloads;
};

}  // namespace Engine::Vm
