#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>

#include "engine/core/ref.h"

namespace Engine {

/// What makes two callbacks the same listener.
struct CallbackIdentity {
  const void* Target = nullptr;
  std::array<uintptr_t, 2> Method{};

  bool operator==(const CallbackIdentity&) const = default;
};

/// A function that can be stored, compared and handed across the script boundary. Copies of one callback are equal,
/// so the one that was added to an event removes it again. Calling an empty one throws `NullReferenceError`.
///
/// A `Tag` makes a delegate type of its own, which script functions reach only through a registered convertor:
/// `using TweenSetter = Callback<void(float), struct TweenSetterTag>;`
template <class Signature, class Tag = void>
class Callback;

template <class Result, class... Arguments, class Tag>
class Callback<Result(Arguments...), Tag> {
  template <class F>
  static constexpr bool IsCallback = requires(const F& function) { function.Identity(); };

 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
    requires(!IsCallback<F> && std::is_invocable_r_v<Result, F&, Arguments...>)
  Callback(F function, const CallbackIdentity& identity = {})
      : _function(std::make_shared<const Function>(std::move(function))),
        _identity(identity.Target ? identity : CallbackIdentity{_function.get()}) {}

  template <class OtherTag>
  Callback(const Callback<Result(Arguments...), OtherTag>& other)
      : _function(other._function), _identity(other._identity) {}

  explicit operator bool() const { return _function != nullptr; }
  const CallbackIdentity& Identity() const { return _identity; }
  bool operator==(const Callback& other) const { return _identity == other._identity; }

  Result operator()(Arguments... arguments) const {
    const auto running = _function;  // The function may replace this very callback.
    return Require(running)(std::forward<Arguments>(arguments)...);
  }

 private:
  template <class, class>
  friend class Callback;
  using Function = std::function<Result(Arguments...)>;

  std::shared_ptr<const Function> _function;
  CallbackIdentity _identity;
};

template <class... Arguments>
using Action = Callback<void(Arguments...)>;

/// An action that calls a method without keeping its object alive, and does nothing once the object is gone or
/// destroyed. Two bindings of one object and method are equal. Prefer it to a lambda that captures `this`.
template <std::derived_from<Reflected> T, class Owner, class... Arguments>
Action<Arguments...> Bind(T* object, void (Owner::*method)(Arguments...)) {
  CallbackIdentity identity{object};
  static_assert(sizeof method <= sizeof identity.Method);
  std::memcpy(identity.Method.data(), static_cast<const void*>(&method), sizeof method);

  const auto call = [object, method, life = object->weak_from_this()](Arguments... arguments) {
    const auto alive = life.lock();
    if (!alive) return;
    if constexpr (std::derived_from<T, Managed>) {
      if (object->IsDestroyed()) return;
    }
    (object->*method)(std::forward<Arguments>(arguments)...);
  };
  return {call, identity};
}

}  // namespace Engine
