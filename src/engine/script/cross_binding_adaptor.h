#pragma once

#include "engine/script/script_object.h"

namespace Engine {

/// What every wrapper of a script object is besides its compiled interface. Its description names this base, so that
/// script code is handed the object again instead of the wrapper.
class ScriptWrapper {
 public:
  explicit ScriptWrapper(std::shared_ptr<ScriptObject> instance) : _instance(std::move(instance)) {}
  virtual ~ScriptWrapper() = default;

  const std::shared_ptr<ScriptObject>& ILInstance() const { return _instance; }

 protected:
  /// Invokes a method of the object. It is looked up while `handle` is empty; a missing one does nothing.
  Value Invoke(ScriptMethod& handle, std::string_view name, std::span<const Value> arguments = {},
               std::optional<int> parameterCount = {}) const {
    if (!handle) handle = Require(_instance).FindMethod(name, parameterCount);
    return ScriptMethod(handle).Invoke(arguments);  // The method may let go of this wrapper.
  }

 private:
  std::shared_ptr<ScriptObject> _instance;
};

/// Lets script classes implement one compiled interface: compiled code that is handed such an object gets a wrapper.
class CrossBindingAdaptor : public Reflected {
 public:
  /// The compiled interface.
  virtual const Type& BaseType() const = 0;
  /// The class of the wrappers.
  virtual const Type& AdaptorType() const = 0;
  virtual Value CreateWrapper(std::shared_ptr<ScriptObject> instance) const = 0;

  static void Describe(TypeBuilder<CrossBindingAdaptor>& type) { type.Base<Reflected>(); }
};

}  // namespace Engine
