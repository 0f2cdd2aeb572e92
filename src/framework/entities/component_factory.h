#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "framework/entities/component.h"
#include "framework/events/event_system.h"

namespace ObelModel {

/// Makes components that take part in the event system: fetches or constructs one, registers it, gives it its parent
/// and id, and runs its awake systems. The types of the awake arguments are spelled out, as in
/// `Create<CoroutineLock, int64_t>(key)`; only the systems that take exactly those types run.
class ComponentFactory {
 public:
  template <std::derived_from<Component> T, class... A>
  static std::shared_ptr<T> CreateWithParent(const std::shared_ptr<Component>& parent,
                                             std::type_identity_t<A>... arguments, bool fromPool = true) {
    return Build<T, A...>(TypeOf<T>(), {.FromPool = fromPool, .Parent = parent}, arguments...);
  }
  template <std::derived_from<Component> T, class... A>
  static std::shared_ptr<T> Create(std::type_identity_t<A>... arguments, bool fromPool = true) {
    return Build<T, A...>(TypeOf<T>(), {.FromPool = fromPool}, arguments...);
  }

  template <std::derived_from<ComponentWithId> T, class... A>
  static std::shared_ptr<T> CreateWithId(int64_t id, std::type_identity_t<A>... arguments, bool fromPool = true) {
    return Build<T, A...>(TypeOf<T>(), {.FromPool = fromPool, .Id = id}, arguments...);
  }

  /// The forms for a type and arguments known only at run time, such as those of script code: the awake systems run
  /// whose argument types the arguments convert to. Each throws `InvalidCastError` for a type that is no component.
  static std::shared_ptr<Component> CreateWithParent(const Type& type, const std::shared_ptr<Component>& parent,
                                                     std::span<const Value> arguments, bool fromPool = true) {
    return BuildWith(type, {.FromPool = fromPool, .Parent = parent}, arguments);
  }
  static std::shared_ptr<Component> Create(const Type& type, std::span<const Value> arguments, bool fromPool = true) {
    return BuildWith(type, {.FromPool = fromPool}, arguments);
  }
  /// Also throws `InvalidCastError` for a type that is no `ComponentWithId`.
  static std::shared_ptr<Component> CreateWithId(const Type& type, int64_t id, std::span<const Value> arguments,
                                                 bool fromPool = true);

  static void Describe(TypeBuilder<ComponentFactory>& type);

 private:
  struct Order {
    bool FromPool;
    /// Without one the parent stays as it is, which for a pooled instance is its queue.
    std::optional<std::shared_ptr<Component>> Parent;
    /// The instance id serves when there is none.
    std::optional<int64_t> Id;
  };

  template <class T, class... A>
  static std::shared_ptr<T> Build(const Type& type, const Order& order, const A&... arguments) {
    const std::shared_ptr<Component> component = Prepare(type, order);
    Events().Awake<A...>(*component, arguments...);
    return std::static_pointer_cast<T>(component);
  }
  static std::shared_ptr<Component> BuildWith(const Type& type, const Order& order, std::span<const Value> arguments);
  static std::shared_ptr<Component> Prepare(const Type& type, const Order& order);
  static EventSystem& Events();
};

}  // namespace ObelModel
