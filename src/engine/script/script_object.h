#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/reflection.h"
#include "engine/script/vm/anchor.h"

namespace Engine {

namespace Vm {
class Machine;
}

/// A method of script code, together with its object unless it is static. It may outlive its domain.
class ScriptMethod {
 public:
  ScriptMethod() = default;
  explicit ScriptMethod(Value::Function function) : _function(std::move(function)) {}

  explicit operator bool() const { return static_cast<bool>(_function); }

  /// Throws `ScriptError`. A method that waits gives a `Task<Value>` of its result. An empty method, and one whose
  /// domain has gone, does nothing and gives nothing.
  Value Invoke(std::span<const Value> arguments = {}) const { return _function ? _function(arguments) : Value(); }

 private:
  Value::Function _function;
};

/// A value of script code that compiled code holds, as a rule an instance of a script class. Script code gets the
/// very same value back, and there is one `ScriptObject` for it at a time. It is inert once its domain has gone.
class ScriptObject final : public Reflected {
 public:
  /// Holds the value at `index`. Only the interpreter makes these.
  ScriptObject(lua_State* lua, int index);

  /// Looks through the bases too. `parameterCount` does not count `self`.
  ScriptMethod FindMethod(std::string_view name, std::optional<int> parameterCount = {}) const;
  /// What the class's own `ToString` says, or else the class's full name.
  std::string ToString() const;
  /// A deep copy of the fields, made of maps, lists and plain values.
  Value Snapshot() const;

  static void Describe(TypeBuilder<ScriptObject>& type);

 private:
  friend class Vm::Machine;

  std::weak_ptr<Vm::Machine> _machine;
  Vm::Anchor _value;
  /// The wrappers that compiled code holds of this object, with their interfaces.
  std::vector<std::pair<const Type*, std::weak_ptr<void>>> _wrappers;
};

}  // namespace Engine
