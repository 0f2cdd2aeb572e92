#pragma once

#include "engine/script/cross_binding_adaptor.h"
#include "launch/host/script_interfaces.h"

namespace ObelModel {

/// Marks a cross-binding adaptor for `ILHelper` to register.
class ILAdapterAttribute final : public Attribute {};
/// Marks a hand-written call binding. The client has none: all are made from descriptions.
class ILBindingAttribute final : public Attribute {};

/// What the adaptors have in common. `Self` names its wrapper class `Wrapper`.
template <class Self, class Interface>
class InheritanceAdaptor : public CrossBindingAdaptor {
 public:
  const Type& BaseType() const override { return TypeOf<Interface>(); }
  const Type& AdaptorType() const override { return TypeOf<typename Self::Wrapper>(); }
  Value CreateWrapper(std::shared_ptr<ScriptObject> instance) const override {
    return Value::Of(std::make_shared<typename Self::Wrapper>(std::move(instance)));
  }

  static void Describe(TypeBuilder<Self>& type) {
    type.template Base<CrossBindingAdaptor>().template Attribute<ILAdapterAttribute>();
  }
};

class IAsyncStateMachineClassInheritanceAdaptor final
    : public InheritanceAdaptor<IAsyncStateMachineClassInheritanceAdaptor, IAsyncStateMachine> {
 public:
  class IAsyncStateMachineAdaptor final : public IAsyncStateMachine, public ScriptWrapper {
   public:
    using ScriptWrapper::ScriptWrapper;
    IAsyncStateMachineAdaptor() : ScriptWrapper(nullptr) {}

    std::string ToString() const { return Require(ILInstance()).ToString(); }
    void MoveNext() override { Invoke(mMoveNext, "MoveNext", {}, 0); }
    void SetStateMachine(const std::shared_ptr<IAsyncStateMachine>& stateMachine) override;

    static void Describe(TypeBuilder<IAsyncStateMachineAdaptor>& type);

   private:
    ScriptMethod mMoveNext;
    ScriptMethod mSetStateMachine;
  };
  using Wrapper = IAsyncStateMachineAdaptor;
};

class IDisposableClassInheritanceAdaptor final
    : public InheritanceAdaptor<IDisposableClassInheritanceAdaptor, IDisposable> {
 public:
  class IDisposableAdaptor final : public IDisposable, public ScriptWrapper {
   public:
    using ScriptWrapper::ScriptWrapper;

    std::string ToString() const { return Require(ILInstance()).ToString(); }
    void Dispose() override { Invoke(iDisposable, "Dispose"); }

    static void Describe(TypeBuilder<IDisposableAdaptor>& type);

   private:
    ScriptMethod iDisposable;
  };
  using Wrapper = IDisposableAdaptor;
};

class IEnumerableAdaptor final : public IEnumerable, public ScriptWrapper {
 public:
  using ScriptWrapper::ScriptWrapper;

  Value GetEnumerator() override { return Invoke(_iGetEnumerator, "GetEnumerator"); }

  static void Describe(TypeBuilder<IEnumerableAdaptor>& type);

 private:
  ScriptMethod _iGetEnumerator;
};

class IEnumerableClassInheritanceAdaptor final
    : public InheritanceAdaptor<IEnumerableClassInheritanceAdaptor, IEnumerable> {
 public:
  using Wrapper = IEnumerableAdaptor;
};

}  // namespace ObelModel
