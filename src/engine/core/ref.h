#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "engine/core/errors.h"

namespace Engine {

class Type;
template <class T>
class TypeBuilder;

/// Root of the classes that are shared by pointer and know their own `Type`. Make them with `New<T>()`.
/// A coroutine that is a member of such an object keeps it alive.
class Reflected : public std::enable_shared_from_this<Reflected> {
 public:
  virtual ~Reflected() = default;

  const Type& GetType() const;
};

/// A shared pointer to an object that already has one.
template <std::derived_from<Reflected> T>
std::shared_ptr<T> Share(T& object) {
  return std::shared_ptr<T>(object.shared_from_this(), &object);
}

/// Root of what the engine owns and can destroy: scene objects, behaviours and assets.
class Managed : public Reflected {
 public:
  Managed() = default;
  Managed(const Managed&) = delete;
  Managed& operator=(const Managed&) = delete;

  virtual const std::string& Name() const = 0;
  bool IsDestroyed() const { return _isDestroyed; }

  static void Describe(TypeBuilder<Managed>& type);

 protected:
  void MarkDestroyed() { _isDestroyed = true; }

 private:
  bool _isDestroyed = false;
};

[[noreturn]] void ThrowEmptyRef();

/// A link to a `Managed` object that does not own it. It tests false once the target is destroyed, and using it
/// then throws `NullReferenceError`. `T` may be incomplete where the link is only stored and tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _life(target ? target->weak_from_this() : std::weak_ptr<Reflected>()), _target(target) {}
  template <std::derived_from<T> U>
  Ref(U& target) : Ref(static_cast<T*>(&target)) {}
  template <std::derived_from<T> U>
  Ref(const std::shared_ptr<U>& target) : Ref(static_cast<T*>(target.get())) {}
  template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>)
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  explicit operator bool() const { return !_life.expired() && !_target->IsDestroyed(); }

  /// The target, or null. The pointer must not be kept beyond the current call.
  T* Get() const { return *this ? static_cast<T*>(_target) : nullptr; }
  T& operator*() const {
    if (!*this) ThrowEmptyRef();
    return *static_cast<T*>(_target);
  }
  T* operator->() const { return &**this; }

  /// The same target as a `U`; empty when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  /// Links to destroyed objects equal the empty link.
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  std::weak_ptr<Reflected> _life;
  Managed* _target = nullptr;
};

}  // namespace Engine
