#pragma once

#include <concepts>
#include <span>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/console.h"
#include "framework/entities/component.h"
#include "framework/events/attributes.h"

namespace ObelModel {

/// When a system runs. A class that implements several kinds serves only the one that is listed first.
enum class SystemKind { Awake, Update, LateUpdate, Start, Destroy, Load, Change, Deserialize };

/// What all systems have in common.
class ISystem {
 public:
  virtual ~ISystem() = default;

  /// The class of the components served; those of a derived class are not.
  virtual const Engine::Type& Type() const = 0;
};

/// The ways to call a system. Each throws `InvalidCastError` for a component of the wrong class.
template <class... A>
class IAwake {
 public:
  virtual ~IAwake() = default;

  virtual void Run(Component& component, A... arguments) = 0;
};

class IRunnableSystem;

/// The systems of one kind for one component class, as the event system files them.
struct SystemList {
  std::vector<IRunnableSystem*> All;
  /// The system when there is just one, which spares the passes a loop.
  IRunnableSystem* Only = nullptr;
};

/// A component in one of the event system's passes, with all that the pass needs already looked up.
struct PassVisit {
  std::shared_ptr<Component> Target;
  int64_t InstanceId;
  const SystemList* Systems;

  /// Whether the component is still registered under its id. A disposed component is not registered, so the id alone
  /// tells.
  bool IsDue() const { return Target->_registeredId == InstanceId; }
};

class IRunnableSystem : public ISystem {
 public:
  virtual void Run(Component& component) = 0;

 private:
  friend class EventSystem;
  template <class Self, class Kind>
  friend class ExactRun;

  /// `Run` for a component whose class is exactly `Type()`, which is how the event system files its systems. Those
  /// made with `ObjectSystem` need no cast then, and call their hook directly when they are final.
  virtual void RunExact(Component& component) { Run(component); }
  /// Runs the visits from `visit` on while each is due and has this system as its only one, and returns the first that
  /// it did not run. A pass hands each run of such visits over in one call, so that a final system's hook is called
  /// with no look-up for each component.
  virtual PassVisit* RunEach(PassVisit* visit, PassVisit* end) {
    return RunWhileOnly(visit, end, [this](Component& component) { RunExact(component); });
  }

  template <class Hook>
  PassVisit* RunWhileOnly(PassVisit* visit, PassVisit* end, Hook&& hook) {
    // The list is read again for each visit, since a system may register an assembly, which refills it.
    for (; visit != end && visit->IsDue() && visit->Systems->Only == this; ++visit) {
      Guarded([&] { hook(*visit->Target); });
    }
    return visit;
  }
};

template <SystemKind Kind>
class ISystemOfKind : public IRunnableSystem {};

/// An awake system, with or without arguments. The two operations serve callers that know the arguments only at run
/// time, such as script code.
class IAwakeSystem : public ISystem {
 public:
  /// Whether the system takes this many arguments and each converts to its type.
  virtual bool Takes(std::span<const Value> arguments) const = 0;
  /// Runs with the arguments converted; throws `InvalidCastError` when one does not convert.
  virtual void RunWith(Component& component, std::span<const Value> arguments) = 0;
};
using IUpdateSystem = ISystemOfKind<SystemKind::Update>;
using ILateUpdateSystem = ISystemOfKind<SystemKind::LateUpdate>;
using IStartSystem = ISystemOfKind<SystemKind::Start>;
using IDestroySystem = ISystemOfKind<SystemKind::Destroy>;
using ILoadSystem = ISystemOfKind<SystemKind::Load>;
using IChangeSystem = ISystemOfKind<SystemKind::Change>;
using IDeserializeSystem = ISystemOfKind<SystemKind::Deserialize>;

/// Ties a system interface to the component class `T`.
template <class T, class Interface>
class SystemOf : public Interface, public Reflected {
 public:
  using Served = T;

  const Engine::Type& Type() const override { return TypeOf<T>(); }

 protected:
  static T& Cast(Component& component) {
    if (&typeid(component) == &typeid(T)) [[likely]]
      return static_cast<T&>(component);
    return CastDerived(component);
  }

 private:
  [[gnu::noinline]] static T& CastDerived(Component& component) { return Value::Of(component).As<T>(); }
};

/// Runs when a component has been made with exactly the arguments `A`.
template <class T, class... A>
class AwakeSystem : public SystemOf<T, IAwakeSystem>, public IAwake<A...> {
 public:
  void Run(Component& component, A... arguments) override { Awake(this->Cast(component), std::move(arguments)...); }
  virtual void Awake(T& self, A... arguments) = 0;

  bool Takes(std::span<const Value> arguments) const override {
    return arguments.size() == sizeof...(A) && [&]<size_t... I>(std::index_sequence<I...>) {
      return (Converts<A>(arguments[I]) && ...);
    }(std::index_sequence_for<A...>());
  }
  void RunWith(Component& component, std::span<const Value> arguments) override {
    if (arguments.size() != sizeof...(A)) throw ArgumentError("The awake system takes another number of arguments.");
    [&]<size_t... I>(std::index_sequence<I...>) {
      Run(component, arguments[I].template As<A>()...);
    }(std::index_sequence_for<A...>());
  }

 private:
  template <class Argument>
  static bool Converts(const Value& argument) {
    try {
      static_cast<void>(argument.As<Argument>());
      return true;
    } catch (const InvalidCastError&) {
      return false;
    } catch (const NullReferenceError&) {
      return false;
    }
  }
};

/// Runs once, at the beginning of the first `EventSystem::Update` after the component was registered.
template <class T>
class StartSystem : public SystemOf<T, IStartSystem> {
 public:
  void Run(Component& component) override { Start(this->Cast(component)); }
  virtual void Start(T& self) = 0;

 protected:
  /// Calls the hook as a member of `Self`, which for a final class needs no look-up.
  template <class Self>
  static void Call(Self& system, T& self) {
    static_cast<StartSystem&>(system).Start(self);
  }
};

template <class T>
class UpdateSystem : public SystemOf<T, IUpdateSystem> {
 public:
  void Run(Component& component) override { Update(this->Cast(component)); }
  virtual void Update(T& self) = 0;

 protected:
  template <class Self>
  static void Call(Self& system, T& self) {
    static_cast<UpdateSystem&>(system).Update(self);
  }
};

template <class T>
class LateUpdateSystem : public SystemOf<T, ILateUpdateSystem> {
 public:
  void Run(Component& component) override { LateUpdate(this->Cast(component)); }
  virtual void LateUpdate(T& self) = 0;

 protected:
  template <class Self>
  static void Call(Self& system, T& self) {
    static_cast<LateUpdateSystem&>(system).LateUpdate(self);
  }
};

/// Runs whenever an assembly has been registered.
template <class T>
class LoadSystem : public SystemOf<T, ILoadSystem> {
 public:
  void Run(Component& component) override { Load(this->Cast(component)); }
  virtual void Load(T& self) = 0;

 protected:
  template <class Self>
  static void Call(Self& system, T& self) {
    static_cast<LoadSystem&>(system).Load(self);
  }
};

template <class T>
class ChangeSystem : public SystemOf<T, IChangeSystem> {
 public:
  void Run(Component& component) override { Change(this->Cast(component)); }
  virtual void Change(T& self) = 0;

 protected:
  template <class Self>
  static void Call(Self& system, T& self) {
    static_cast<ChangeSystem&>(system).Change(self);
  }
};

template <class T>
class DestroySystem : public SystemOf<T, IDestroySystem> {
 public:
  void Run(Component& component) override { Destroy(this->Cast(component)); }
  virtual void Destroy(T& self) = 0;

 protected:
  template <class Self>
  static void Call(Self& system, T& self) {
    static_cast<DestroySystem&>(system).Destroy(self);
  }
};

template <class T>
class DeserializeSystem : public SystemOf<T, IDeserializeSystem> {
 public:
  void Run(Component& component) override { Deserialize(this->Cast(component)); }
  virtual void Deserialize(T& self) = 0;

 protected:
  template <class Self>
  static void Call(Self& system, T& self) {
    static_cast<DeserializeSystem&>(system).Deserialize(self);
  }
};

/// The runnable system `Kind` as the class `Self`. When nothing can come between `Run` and the hook, because `Self` is
/// final and keeps the `Run` of `Kind`, the event system's call goes straight to the hook.
template <class Self, class Kind>
class ExactRun : public Kind {
  void RunExact(Component& component) override {
    if constexpr (std::is_final_v<Self> && requires {
                    { &Self::Run } -> std::same_as<decltype(&Kind::Run)>;
                  }) {
      Kind::Call(static_cast<Self&>(*this), static_cast<typename Kind::Served&>(component));
    } else {
      this->Run(component);
    }
  }
  PassVisit* RunEach(PassVisit* visit, PassVisit* end) override {
    return this->RunWhileOnly(visit, end, [this](Component& component) { ExactRun::RunExact(component); });
  }
};

/// Puts `ObjectSystemAttribute` on the class `Self`. A whole system, which then goes into its layer's list of types:
///
///     class DoorUpdateSystem final : public ObjectSystem<DoorUpdateSystem, UpdateSystem<Door>> {
///       void Update(Door& self) override { self.Swing(); }
///     };
///
/// When `Self` is final, the event system's passes call its hook directly.
template <class Self, class Kind>
class ObjectSystem : public std::conditional_t<std::derived_from<Kind, IRunnableSystem>, ExactRun<Self, Kind>, Kind> {
 public:
  static void Describe(TypeBuilder<Self>& type) {
    type.template Base<Reflected>().template Attribute<ObjectSystemAttribute>();
  }
};

}  // namespace ObelModel
