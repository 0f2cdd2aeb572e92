/*
 * Converts C++ values to `Value` and back, with one `ValueTraits` specialization for each family
 * of types. `Shape` describes a type at run time, `Box` wraps a C++ value together with its
 * `Type`, and `Unbox` takes it out again. Numbers and class instances are first tried inline
 * against the stored variant; what does not match goes to the non-template `Unbox...` functions
 * declared at the top. Containers, callbacks and tasks convert their parts through `Value::Of` and
 * `As`, so nested types recurse through these same traits.
 */
#pragma once

// How each family of C++ types is described, boxed and unboxed. Include "engine/core/reflection.h" instead.

#include "engine/core/value.h"

namespace Engine {

namespace Detail {

// The slow paths are shared by all `T`, so `wanted` is how they learn the type asked for. The
// callers cast the result down without a further check.
int64_t UnboxInteger(const Value& value, const Type& wanted);
double UnboxReal(const Value& value, const Type& wanted);
Vector4 UnboxVector(const Value& value, const Type& wanted);
const std::string& UnboxText(const Value& value);
void* UnboxInstance(const Value& value, const Type& wanted);
/// Empty for nothing and for a destroyed object.
std::shared_ptr<void> UnboxShared(const Value& value, const Type& wanted);

// A declaration is enough here, because `Shape` only takes the address.
template <class T>
void DescribeClass(TypeMembers& members);

// Catches every type that no specialization below claims. A type such as `int*` therefore ends at
// the assertion.
template <class T>
struct ValueTraits {
  static_assert(std::is_class_v<T>, "This type cannot be reflected.");
  static constexpr bool IsClass = true;

  // The functions are filled in only where the class allows them: a class without a default
  // constructor gets no `Create`, and one outside `Reflected` or `Managed` gets no conversion to
  // it.
  static TypeShape Shape() {
    TypeShape shape;
    if constexpr (std::is_default_constructible_v<T>) {
      shape.Create = []() -> std::shared_ptr<void> { return New<T>(); };
    }
    if constexpr (std::derived_from<T, Reflected>) {
      // The `void*` must be the address of the `T` itself. The cast through `T*` then moves it to
      // the base, which may lie at another offset.
      shape.ToReflected = [](void* object) -> Reflected* { return static_cast<T*>(object); };
      // Gives null when the reflected object is not a `T`.
      shape.FromReflected = [](Reflected* object) -> void* { return dynamic_cast<T*>(object); };
    }
    if constexpr (std::derived_from<T, Managed>) {
      shape.ToManaged = [](void* object) -> Managed* { return static_cast<T*>(object); };
    }
    shape.Describe = &DescribeClass<T>;
    return shape;
  }

  // An object that already has shared owners is boxed by sharing it, another one by copying it.
  // What can be neither shared nor copied is only borrowed, so the caller must keep it alive for
  // as long as the value is used.
  static Value Box(const T& object) {
    if constexpr (std::derived_from<T, Reflected>) {
      // The lock is empty for an object without a shared owner, such as one on the stack, and the
      // code goes on to the copy.
      if (const auto life = object.weak_from_this().lock()) {
        // This pointer shares ownership with `life` but points at `object`. Boxing it as a shared
        // pointer also looks up the actual class, so a derived object passed as its base keeps its
        // own type.
        return Value::Of(std::shared_ptr<T>(life, const_cast<T*>(&object)));
      }
    }
    if constexpr (std::is_copy_constructible_v<T>) {
      return {TypeOf<T>(), std::make_shared<T>(object)};
    } else {
      return Value::Borrow(const_cast<T&>(object));
    }
  }
  // The reference points into the boxed object and does not keep it alive.
  static T& Unbox(const Value& value) {
    // Most calls pass an object of exactly this class, which needs no walk through the bases.
    const auto* object = std::get_if<std::shared_ptr<void>>(&value.Raw());
    // An empty pointer, another class or a destroyed `Managed` object falls through to
    // `UnboxInstance`, which is handed the class wanted.
    if (object && *object && value.Is<T>()) {
      auto* instance = static_cast<T*>(object->get());
      if constexpr (std::derived_from<T, Managed>) {
        if (!instance->IsDestroyed()) return *instance;
      } else {
        return *instance;
      }
    }
    return *static_cast<T*>(UnboxInstance(value, TypeOf<T>()));
  }
};

// Holds only for types served by the primary template, as no specialization has `IsClass`. Asking
// about a type that the assertion rejects is a compile error, not false.
template <class T>
concept ClassKind = requires { ValueTraits<T>::IsClass; };

// Ignoring the value lets `As<void>()` end a callback or task without a special case. There is no
// `Box`, which is why `Call` and `Erase` branch on void.
template <>
struct ValueTraits<void> {
  static TypeShape Shape() { return {.Kind = TypeKind::Void}; }
  static void Unbox(const Value&) {}
};

template <>
struct ValueTraits<std::nullptr_t> {
  static Value Box(std::nullptr_t) { return {}; }
};

template <>
struct ValueTraits<Value> {
  static TypeShape Shape() { return {.Kind = TypeKind::Any}; }
  static Value Box(const Value& value) { return value; }
  // Returns the argument itself, so the reference lasts no longer than the value passed in.
  static const Value& Unbox(const Value& value) { return value; }
};

template <>
struct ValueTraits<bool> {
  static TypeShape Shape() { return {.Kind = TypeKind::Bool}; }
  static Value Box(bool flag) { return {TypeOf<bool>(), flag}; }
  static bool Unbox(const Value& value) {
    // The kind is checked first, as `std::get` would otherwise fail with a bare variant error.
    // Numbers do not convert: a boxed 1 is not accepted as true.
    if (value.Kind() != TypeKind::Bool) value.ThrowNotA(TypeOf<bool>());
    return std::get<bool>(value.Raw());
  }
};

// `bool` is integral too, but its full specialization above takes precedence.
template <class T>
  requires(std::is_integral_v<T> || std::is_enum_v<T>)
struct ValueTraits<T> {
  static TypeShape Shape() {
    if constexpr (std::is_enum_v<T>) {
      // Size and sign come from the underlying type: an enumeration over `uint8_t` has size 1 and
      // is unsigned.
      TypeShape shape = ValueTraits<std::underlying_type_t<T>>::Shape();
      shape.Kind = TypeKind::Enum;
      shape.EnumMembers = EnumMembers<T>();
      return shape;
    } else {
      return {.Kind = TypeKind::Integer, .Size = sizeof(T), .IsSigned = std::is_signed_v<T>};
    }
  }
  // A `uint64_t` above the signed range is stored as a negative number: 18446744073709551615
  // becomes -1, and the cast in `Unbox` turns it back.
  static Value Box(T number) { return {TypeOf<T>(), static_cast<int64_t>(number)}; }
  static T Unbox(const Value& value) {
    const auto* number = std::get_if<int64_t>(&value.Raw());
    if (number && value.Is<T>() && Fits(*number)) return static_cast<T>(*number);
    return static_cast<T>(UnboxInteger(value, TypeOf<T>()));
  }

 private:
  using Number = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;

  /// What `UnboxInteger` checks for a number of exactly this type; unsigned 64-bit numbers are kept bit for bit.
  static bool Fits(int64_t number) {
    if constexpr (sizeof(Number) == sizeof(int64_t)) {
      return true;
    } else if constexpr (std::is_same_v<Number, bool>) {
      return false;  // An enumeration over bool is left to `UnboxInteger`.
    } else {
      // The limits of narrower types, up to 4294967295 for `uint32_t`, all fit in `int64_t`, so
      // the comparison is not distorted by unsigned conversion.
      return number >= std::numeric_limits<Number>::min() && number <= std::numeric_limits<Number>::max();
    }
  }
};

template <std::floating_point T>
struct ValueTraits<T> {
  static TypeShape Shape() { return {.Kind = TypeKind::Real, .Size = sizeof(T), .IsSigned = true}; }
  static Value Box(T number) { return {TypeOf<T>(), static_cast<double>(number)}; }
  static T Unbox(const Value& value) {
    // A real of either size is stored as a `double`, so asking for a `float` rounds silently.
    // Other kinds, integers among them, are left to `UnboxReal`.
    if (value.Kind() == TypeKind::Real) return static_cast<T>(std::get<double>(value.Raw()));
    return static_cast<T>(UnboxReal(value, TypeOf<T>()));
  }
};

// A span travels as a plain number of seconds, half a second as 0.5. Once boxed it cannot be told
// from a `double`.
template <>
struct ValueTraits<std::chrono::duration<double>> : ValueTraits<double> {
  static Value Box(std::chrono::duration<double> span) { return Value::Of(span.count()); }
  static auto Unbox(const Value& value) { return std::chrono::duration<double>(value.As<double>()); }
};

/// Nothing reads as the empty text. A view lasts as long as the value.
template <class T>
  requires(std::same_as<T, std::string> || std::same_as<T, std::string_view>)
struct ValueTraits<T> {
  static TypeShape Shape() { return {.Kind = TypeKind::Text}; }
  // Views are copied and boxed as `std::string`, so the value does not depend on the buffer behind
  // the view.
  static Value Box(const T& text) { return {TypeOf<std::string>(), std::string(text)}; }
  static const std::string& Unbox(const Value& value) { return UnboxText(value); }
};

// Both byte types box to a copy described as `Bytes`. Unboxing refers to the buffer that the value
// holds, so a view must not outlive it.
template <class T>
  requires(std::same_as<T, Bytes> || std::same_as<T, ByteView>)
struct BytesTraits {
  static TypeShape Shape() { return {.Kind = TypeKind::Bytes}; }
  static Value Box(const T& bytes) { return {TypeOf<Bytes>(), std::make_shared<Bytes>(bytes.begin(), bytes.end())}; }
  static const Bytes& Unbox(const Value& value) { return value.Held<Bytes>(TypeKind::Bytes, TypeOf<Bytes>()); }
};
template <>
struct ValueTraits<Bytes> : BytesTraits<Bytes> {};
template <>
struct ValueTraits<ByteView> : BytesTraits<ByteView> {};

template <glm::length_t Size>
struct ValueTraits<glm::vec<Size, float>> {
  using Vector = glm::vec<Size, float>;

  static TypeShape Shape() { return {.Kind = TypeKind::Vector, .Size = Size}; }
  static Value Box(const Vector& vector) {
    Vector4 padded;
    for (int i = 0; i < Size; ++i) padded[i] = vector[i];
    return {TypeOf<Vector>(), padded};
  }
  // Building from four components drops the surplus: a two-component vector takes x and y.
  static Vector Unbox(const Value& value) { return Vector(UnboxVector(value, TypeOf<Vector>())); }
};

template <>
struct ValueTraits<Color> {
  static TypeShape Shape() { return {.Kind = TypeKind::Color, .Size = 4}; }
  static Value Box(const Color& color) { return {TypeOf<Color>(), color.ToVector()}; }
  static Color Unbox(const Value& value) { return Color::FromVector(UnboxVector(value, TypeOf<Color>())); }
};

template <>
struct ValueTraits<Type> {
  static TypeShape Shape() { return {.Kind = TypeKind::Type}; }
  static Value Box(const Type& type) {
    // Sharing from an empty owner gives a pointer that is not null yet owns nothing. The `Type` is
    // never deleted through it and must outlive the value.
    return {TypeOf<Type>(), std::shared_ptr<void>(std::shared_ptr<void>(), const_cast<Type*>(&type))};
  }
  static const Type& Unbox(const Value& value) { return value.Held<Type>(TypeKind::Type, TypeOf<Type>()); }
};

template <>
struct ValueTraits<const Type*> : ValueTraits<Type> {
  static Value Box(const Type* type) { return type ? Value::Of(*type) : Value(); }
  // Unboxing yields the address of the `Type` that was boxed, not of a copy, so pointers can still
  // be compared.
  static const Type* Unbox(const Value& value) { return value.IsNull() ? nullptr : &value.As<Type>(); }
};

template <class T>
struct ValueTraits<std::optional<T>> {
  static TypeShape Shape() { return {.Kind = TypeKind::Optional, .Element = &TypeOf<T>()}; }
  // The value carries the element's own type: an optional 5 is boxed as an integer. Nesting is
  // lost, so an optional that holds an empty optional comes back as empty itself.
  static Value Box(const std::optional<T>& optional) { return optional ? Value::Of(*optional) : Value(); }
  static std::optional<T> Unbox(const Value& value) {
    return value.IsNull() ? std::nullopt : std::optional<T>(value.As<T>());
  }
};

template <class T>
struct ValueTraits<std::vector<T>> {
  static TypeShape Shape() { return {.Kind = TypeKind::List, .Element = &TypeOf<T>()}; }
  // The elements are boxed one by one into a new list, so later changes to the vector do not show
  // in the value.
  static Value Box(const std::vector<T>& elements) {
    const auto list = std::make_shared<Value::List>();
    for (const T& element : elements) list->push_back(Value::Of(element));
    return {TypeOf<std::vector<T>>(), list};
  }
  static std::vector<T> Unbox(const Value& value) {
    std::vector<T> elements;
    // Nothing reads as an empty list.
    if (value.IsNull()) return elements;
    for (const Value& element : value.Held<Value::List>(TypeKind::List, TypeOf<std::vector<T>>())) {
      elements.push_back(element.As<T>());
    }
    return elements;
  }
};

// Matches any container with a `mapped_type`, such as `std::map` or `std::unordered_map`.
// `std::multimap` matches as well but cannot be unboxed, having no `insert_or_assign`.
template <class T>
  requires requires { typename T::mapped_type; }
struct ValueTraits<T> {
  using Key = T::key_type;
  using Mapped = T::mapped_type;

  static TypeShape Shape() { return {.Kind = TypeKind::Map, .Element = &TypeOf<Mapped>(), .Key = &TypeOf<Key>()}; }
  static Value Box(const T& entries) {
    const auto map = std::make_shared<Value::Map>();
    // Entries are kept as a sequence of pairs in the container's iteration order.
    for (const auto& [key, mapped] : entries) map->emplace_back(Value::Of(key), Value::Of(mapped));
    return {TypeOf<T>(), map};
  }
  static T Unbox(const Value& value) {
    T entries;
    if (value.IsNull()) return entries;
    for (const auto& [key, mapped] : value.Held<Value::Map>(TypeKind::Map, TypeOf<T>())) {
      // If keys are equal after conversion, the later entry wins: (1, a) followed by (1, b) leaves
      // b.
      entries.insert_or_assign(key.template As<Key>(), mapped.template As<Mapped>());
    }
    return entries;
  }
};

// Constness is dropped from the description, so pointers to `T` and to `const T` box to the same
// type.
template <class T>
struct ValueTraits<std::shared_ptr<T>> {
  using Class = std::remove_const_t<T>;

  static TypeShape Shape() { return {.Kind = TypeKind::Reference, .Element = &TypeOf<Class>()}; }
  static Value Box(const std::shared_ptr<T>& shared) {
    if (!shared) return {};
    auto* object = const_cast<Class*>(shared.get());
    if constexpr (std::is_polymorphic_v<T>) {
      // The registry is searched only when the object's actual class differs from `T`. If that
      // class is not registered, the value is typed as `Class` instead.
      const Type* actual = typeid(*object) == typeid(T) ? nullptr : Type::Find(typeid(*object));
      if (actual && actual->IsA(TypeOf<Class>())) {
        // The stored address must fit the stored type. With several bases, a pointer to the second
        // one lies past the start of the object, and this cast goes back to the start of the whole
        // object.
        return {*actual, std::shared_ptr<void>(shared, dynamic_cast<void*>(object))};
      }
    }
    return {TypeOf<Class>(), std::shared_ptr<void>(shared, object)};
  }
  static std::shared_ptr<T> Unbox(const Value& value) {
    // A cast from `void` does not adjust the address, so `UnboxShared` has to return one that
    // already points at the `Class` part.
    return std::static_pointer_cast<T>(UnboxShared(value, TypeOf<Class>()));
  }
};

// A `Ref` travels as a shared pointer and so gets the same lookup of the actual class.
template <class T>
struct ValueTraits<Ref<T>> : ValueTraits<std::shared_ptr<T>> {
  static Value Box(const Ref<T>& ref) { return ref ? Value::Of(Share(*ref)) : Value(); }
  static Ref<T> Unbox(const Value& value) { return value.As<std::shared_ptr<T>>(); }
};

template <class Result, class... Arguments, class Tag>
struct ValueTraits<Callback<Result(Arguments...), Tag>> {
  using Self = Callback<Result(Arguments...), Tag>;

  static TypeShape Shape() {
    // Parameters are described without references and const: `const std::string&` appears as
    // `std::string`.
    return {.Kind = TypeKind::Callback,
            .Element = &TypeOf<Result>(),
            .Parameters = {&TypeOf<std::remove_cvref_t<Arguments>>()...},
            .Untagged = Untagged()};
  }
  static Value Box(const Self& callback) {
    if (!callback) return {};
    // Captures a copy of the callback, so the value works after the original is gone. The count
    // must be checked before `Call`, which indexes the span without looking at its size.
    const auto call = [callback](std::span<const Value> arguments) {
      if (arguments.size() != sizeof...(Arguments)) throw ArgumentError("Wrong number of arguments for a callback.");
      return Call(callback, arguments, std::index_sequence_for<Arguments...>());
    };
    // The identity is handed over here and again in `Unbox`, so a callback keeps it through a
    // round trip although each direction adds a wrapper.
    return {TypeOf<Self>(), std::make_shared<Value::Function>(call, callback.Identity())};
  }
  static Self Unbox(const Value& value) {
    if (value.IsNull()) return {};
    const auto& function = value.Held<Value::Function>(TypeKind::Callback, TypeOf<Self>());
    const auto call = [function](Arguments... arguments) -> Result {
      return function(std::array<Value, sizeof...(Arguments)>{Value::Of(arguments)...}).template As<Result>();
    };
    return {call, function.Identity()};
  }

 private:
  // Leads from a tagged callback type to the plain one of the same signature; null means that this
  // type is the plain one.
  static const Type* Untagged() {
    if constexpr (std::is_void_v<Tag>) {
      return nullptr;
    } else {
      return &TypeOf<Callback<Result(Arguments...)>>();
    }
  }

  // The index pairs each argument with its parameter: for `void(int, const std::string&)`, item 0
  // is read as `int` and item 1 as `std::string`.
  template <size_t... I>
  static Value Call(const Self& callback, [[maybe_unused]] std::span<const Value> arguments,
                    std::index_sequence<I...>) {
    if constexpr (std::is_void_v<Result>) {
      callback(arguments[I].template As<std::remove_cvref_t<Arguments>>()...);
      return {};
    } else {
      return Value::Of(callback(arguments[I].template As<std::remove_cvref_t<Arguments>>()...));
    }
  }
};

template <class T>
struct ValueTraits<Task<T>> {
  static TypeShape Shape() { return {.Kind = TypeKind::Task, .Element = &TypeOf<T>()}; }
  static Value Box(const Task<T>& task) { return {TypeOf<Task<T>>(), std::make_shared<Value::Operation>(Erase(task))}; }
  static Task<T> Unbox(const Value& value) {
    return Restore(value.Held<Value::Operation>(TypeKind::Task, TypeOf<Task<T>>()));
  }

 private:
  // The task is taken by value so that the coroutine keeps its own; a reference could dangle once
  // `Box` has returned. `Restore` does the same.
  static Value::Operation Erase(Task<T> task) {
    co_await Relay{};
    if constexpr (std::is_void_v<T>) {
      co_await task;
      co_return Value();
    } else {
      co_return Value::Of(co_await task);
    }
  }
  static Task<T> Restore(Value::Operation operation) {
    co_await Relay{};
    co_return (co_await operation).template As<T>();
  }
};

}  // namespace Detail
}  // namespace Engine
