#pragma once

#include <chrono>
#include <limits>
#include <optional>
#include <variant>

#include "engine/core/block_pool.h"
#include "engine/core/bytes.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/task.h"
#include "engine/core/type.h"

namespace Engine {

/// A value of any reflected type together with that type: the currency of events, calls by name, content files
/// and script calls. Instances of classes are shared, not copied, when a `Value` is copied.
///
/// References and optionals leave no trace: such a value is the target itself, or nothing.
/// Boxing and unboxing need "engine/core/reflection.h".
class Value {
 public:
  /// What the kinds without a slot of their own keep behind the shared pointer (`Bytes` keep `Bytes`).
  using List = std::vector<Value>;
  using Map = std::vector<std::pair<Value, Value>>;
  using Function = Callback<Value(std::span<const Value>)>;
  using Operation = Task<Value>;

  /// Integers and enumerations use `int64_t` (unsigned ones bit for bit), vectors and colours `Vector4`.
  using Data = std::variant<std::monostate, bool, int64_t, double, Vector4, std::string, std::shared_ptr<void>>;

  /// Nothing: the absent object.
  Value() = default;
  Value(std::nullptr_t) {}
  /// For code that builds values from descriptions; `data` must suit the kind of `type`.
  Value(const Type& type, Data data) : _type(&type), _data(std::move(data)) {}
  /// The same, without a `Data` of its own to move from.
  template <class Content>
    requires std::constructible_from<Data, Content>
  Value(const Type& type, Content&& data) : _type(&type), _data(std::forward<Content>(data)) {}

  /// Boxes a copy of a plain value or record, or shares a `Reflected` object.
  template <class T>
  static Value Of(const T& value) {
    if constexpr (std::is_convertible_v<T, const char*> && !std::is_null_pointer_v<T>) {
      return Of(std::string(value));
    } else {
      return Detail::ValueTraits<T>::Box(value);
    }
  }
  /// Refers to `object` without copying it, and keeps `owner` (which may be nothing) alive.
  template <class T>
  static Value Borrow(T& object, const Value& owner = nullptr) {
    const auto* life = std::get_if<std::shared_ptr<void>>(&owner._data);
    return Of(std::shared_ptr<T>(life ? *life : nullptr, &object));
  }

  bool IsNull() const { return _type == nullptr; }
  /// `TypeOf<void>()` for nothing.
  const Type& GetType() const;
  TypeKind Kind() const { return _type ? _type->Kind() : TypeKind::Void; }
  const Data& Raw() const { return _data; }

  /// Whether the value is exactly a `T` (for references: an instance of the class).
  template <class T>
  bool Is() const {
    const Type& type = TypeOf<T>();
    return type.Kind() == TypeKind::Reference ? FindInstance(*type.Shape().Element) != nullptr : _type == &type;
  }

  /// Converts where nothing is lost: between numbers, from a name to an enumeration's member, from a class to its
  /// base. Throws `InvalidCastError` otherwise. A class comes back by reference, and throws `NullReferenceError`
  /// when it is absent or destroyed.
  template <class T>
  decltype(auto) As() const {
    return Detail::ValueTraits<T>::Unbox(*this);
  }

  /// Like `As`, but a number or an enumeration must be of exactly that type.
  template <class T>
  decltype(auto) Exactly() const {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      if (!Is<T>()) ThrowNotA(TypeOf<T>());
    }
    return As<T>();
  }

  /// The instance as a `type`, or null when the value is no such instance.
  void* FindInstance(const Type& type) const;
  /// The instance when it is a scene object, behaviour or asset (even a destroyed one), else null.
  Managed* FindManaged() const;
  /// The payload of a value of that kind; throws `InvalidCastError` for any other kind.
  template <class Payload>
  Payload& Held(TypeKind kind, const Type& wanted) const {
    if (Kind() != kind) ThrowNotA(wanted);
    return *static_cast<Payload*>(std::get<std::shared_ptr<void>>(_data).get());
  }

  /// The default text form, as composite formats use it; empty for nothing.
  std::string ToString() const;

  [[noreturn]] void ThrowNotA(const Type& wanted) const;

 private:
  const Type* _type = nullptr;
  Data _data;
};

/// Makes a `Reflected` object and sees to it that `GetType` knows its class. A constructor can use neither that
/// class nor a shared pointer to the object; one that needs them leaves the work to a public `FinishConstruction`.
/// The object lies in the `BlockPool`, next to those of its size that were made just before it.
template <class T, class... Arguments>
std::shared_ptr<T> New(Arguments&&... arguments) {
  TypeOf<T>();
  auto object = std::allocate_shared<T>(PoolAllocator<T>(), std::forward<Arguments>(arguments)...);
  if constexpr (requires { object->FinishConstruction(); }) object->FinishConstruction();
  return object;
}

}  // namespace Engine
