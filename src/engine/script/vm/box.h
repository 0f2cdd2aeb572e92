#pragma once

#include <lua.hpp>

#include "engine/core/reflection.h"

namespace Engine::Vm {

/// Whether script code keeps an object alive or only links to it.
enum class BoxMode { Own, Link };

/// The content of every userdata: a compiled object, a member of an enumeration, a type or a callback.
class Box {
 public:
  Box() = default;
  Box(const Value& value, BoxMode mode);

  /// What the box was made for, also when a linked object has gone.
  const Type& GetType() const { return *_type; }
  bool IsLink() const { return _owned.IsNull(); }
  /// Nothing when a linked object has gone.
  Value Get() const {
    if (!IsLink()) return _owned;
    auto object = _link.lock();
    return object ? Value(*_type, std::move(object)) : Value();
  }
  /// The value of a box that is no link.
  const Value& Owned() const { return _owned; }
  /// Whether `value` is the box's object or a part of the same owner.
  bool SharesOwnerWith(const Value& value) const;

 private:
  const Type* _type = &TypeOf<void>();
  Value _owned;
  std::weak_ptr<void> _link;
};

/// Null for any other Lua value. Script code can get at no userdata but boxes.
inline Box* FindBox(lua_State* lua, int index) { return static_cast<Box*>(lua_touserdata(lua, index)); }

/// The object of a box that owns exactly a `T`, or null.
template <class T>
T* FindBoxed(lua_State* lua, int index) {
  const Box* box = FindBox(lua, index);
  return box && box->Owned().Is<T>() ? &box->Owned().As<T>() : nullptr;
}

/// Pushes the box of a value, which is the same one for as long as script code holds it. Instances of linked types
/// are linked whatever `mode` says.
void PushBox(lua_State* lua, const Value& value, BoxMode mode = BoxMode::Own);

}  // namespace Engine::Vm
