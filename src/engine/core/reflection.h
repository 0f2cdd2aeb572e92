#pragma once

#include <string>
#include <type_traits>

#include "engine/core/members.h"
#include "engine/core/value_traits.h"

namespace Engine {
namespace Detail {

/// The result and the parameters of something callable; the object of a member function is its first parameter.
template <class F>
struct Signature : Signature<decltype(+std::declval<F>())> {};
template <class R, class... P, bool NoThrow>
struct Signature<R (*)(P...) noexcept(NoThrow)> {
  using Pointer = R (*)(P...);
};
template <class R, class C, class... P, bool NoThrow>
struct Signature<R (C::*)(P...) noexcept(NoThrow)> : Signature<R (*)(C&, P...)> {};
template <class R, class C, class... P, bool NoThrow>
struct Signature<R (C::*)(P...) const noexcept(NoThrow)> : Signature<R (*)(C&, P...)> {};
template <class M, class C>
  requires std::is_object_v<M>
struct Signature<M C::*> : Signature<M& (*)(C&)> {};

/// A mutable reference to a plain class is borrowed from its owner; everything else is boxed.
template <class Result>
constexpr bool IsBorrowed = [] {
  if constexpr (std::is_lvalue_reference_v<Result> && !std::is_const_v<std::remove_reference_t<Result>>) {
    return ClassKind<std::remove_cvref_t<Result>>;
  } else {
    return false;
  }
}();

template <class Result, class F, class... Arguments>
Value CallAndBox(const Value& self, const F& function, Arguments&&... arguments) {
  if constexpr (std::is_void_v<Result>) {
    std::invoke(function, std::forward<Arguments>(arguments)...);
    return {};
  } else if constexpr (IsBorrowed<Result>) {
    Result object = std::invoke(function, std::forward<Arguments>(arguments)...);
    if constexpr (std::derived_from<std::remove_cvref_t<Result>, Reflected>) {
      if (!object.weak_from_this().expired()) return Value::Of(object);
    }
    return Value::Borrow(object, self);
  } else {
    return Value::Of(std::invoke(function, std::forward<Arguments>(arguments)...));
  }
}

/// `Self` is the class of the object that the function takes first, or void for a static one.
template <class Self, class Result, class... Parameters, class F>
MethodInfo WrapFunction(std::string name, F function) {
  const auto call = [function](const Value& self, [[maybe_unused]] std::span<const Value> arguments) {
    return [&]<size_t... I>(std::index_sequence<I...>) {
      if constexpr (std::is_void_v<Self>) {
        return CallAndBox<Result>(self, function, arguments[I].template As<std::remove_cvref_t<Parameters>>()...);
      } else {
        return CallAndBox<Result>(self, function, self.As<Self>(),
                                  arguments[I].template As<std::remove_cvref_t<Parameters>>()...);
      }
    }(std::index_sequence_for<Parameters...>());
  };
  return {.Name = std::move(name),
          .IsStatic = std::is_void_v<Self>,
          .Parameters = {&TypeOf<std::remove_cvref_t<Parameters>>()...},
          .Result = &TypeOf<std::remove_cvref_t<Result>>(),
          .Call = call};
}

template <class Self, class F, class Result, class... Parameters>
  requires std::is_void_v<Self>
MethodInfo Wrap(std::string name, F function, Result (*)(Parameters...)) {
  return WrapFunction<void, Result, Parameters...>(std::move(name), function);
}

template <class Self, class F, class Result, class Object, class... Parameters>
  requires(!std::is_void_v<Self>)
MethodInfo Wrap(std::string name, F function, Result (*)(Object, Parameters...)) {
  return WrapFunction<Self, Result, Parameters...>(std::move(name), function);
}

template <class Self, class F, class... Defaults>
MethodInfo MakeMethod(std::string name, F function, const Defaults&... defaults) {
  MethodInfo method = Wrap<Self>(std::move(name), function, typename Signature<F>::Pointer());
  method.Defaults = {Value::Of(defaults)...};
  return method;
}

FieldInfo MakeField(MethodInfo getter, MethodInfo setter, bool isInPlace);

template <class Self, class Getter, class Setter>
FieldInfo MakeField(std::string name, Getter getter, Setter setter) {
  MethodInfo write;
  if constexpr (!std::is_null_pointer_v<Setter>) {
    write = MakeMethod<Self>(name, setter);
  } else if constexpr (std::is_member_object_pointer_v<Getter>) {
    using Member = std::remove_reference_t<std::invoke_result_t<Getter, Self&>>;
    if constexpr (std::is_copy_assignable_v<Member>) {
      write.Call = [getter](const Value& self, std::span<const Value> value) {
        self.As<Self>().*getter = value[0].As<Member>();
        return Value();
      };
    }
  }
  constexpr bool isInPlace = []<class R, class... P>(R (*)(P...)) {
    return IsBorrowed<R>;
  }(typename Signature<Getter>::Pointer());
  return MakeField(MakeMethod<Self>(std::move(name), getter), std::move(write), isInPlace);
}

}  // namespace Detail

/// Lists a class's members in its `static void Describe(TypeBuilder<T>& type)`. That one description serves content
/// files, wired events, registration by attribute, look-up by name and script calls.
///
/// Wherever a member pointer is taken, a lambda without captures will do, with the object as its first parameter;
/// that is also how an overload is picked. A class without a `Describe` of its own just extends its nearest
/// described base. `TypeBuilder<void>` describes a namespace of functions.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeMembers& members) : _members(members) {}

  /// Inherits the members of a base class or interface. A `Reflected` class must name its base.
  template <class B>
  TypeBuilder& Base() {
    _members.Bases.push_back(
        {&TypeOf<B>(), [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); }});
    return *this;
  }

  template <class A, class... Arguments>
  TypeBuilder& Attribute(Arguments&&... arguments) {
    _members.Attributes.push_back(New<A>(std::forward<Arguments>(arguments)...));
    return *this;
  }

  /// State that content files hold and copies take over: a data member, or a getter and a setter.
  template <class Getter, class Setter = std::nullptr_t>
  TypeBuilder& Field(std::string name, Getter getter, Setter setter = nullptr) {
    Property(std::move(name), getter, setter);
    _members.Fields.back().IsStored = true;
    return *this;
  }

  /// Like a field, but not stored. A lone getter makes it read-only.
  template <class Getter, class Setter = std::nullptr_t>
  TypeBuilder& Property(std::string name, Getter getter, Setter setter = nullptr) {
    _members.Fields.push_back(Detail::MakeField<T>(std::move(name), getter, setter));
    return *this;
  }

  template <class Getter, class Setter = std::nullptr_t>
  TypeBuilder& StaticProperty(std::string name, Getter getter, Setter setter = nullptr) {
    _members.Fields.push_back(Detail::MakeField<void>(std::move(name), getter, setter));
    return *this;
  }

  /// `defaults` belong to the last parameters. Overloads share a name.
  template <class F, class... Defaults>
  TypeBuilder& Method(std::string name, F function, const Defaults&... defaults) {
    _members.Methods.push_back(Detail::MakeMethod<T>(std::move(name), function, defaults...));
    return *this;
  }

  template <class F, class... Defaults>
  TypeBuilder& Static(std::string name, F function, const Defaults&... defaults) {
    _members.Methods.push_back(Detail::MakeMethod<void>(std::move(name), function, defaults...));
    return *this;
  }

  /// A constructor with arguments; the default one is found by itself.
  template <class... Parameters>
  TypeBuilder& Constructor() {
    _members.Constructors.push_back(Detail::MakeMethod<void>(
        "New", [](Parameters... arguments) { return New<T>(std::forward<Parameters>(arguments)...); }));
    return *this;
  }

  /// Runs after the fields were read from JSON or copied. What it throws fails the load.
  template <class F>
  TypeBuilder& AfterLoad(F function) {
    _members.AfterLoad = [function](const Value& self) { std::invoke(function, self.As<T>()); };
    return *this;
  }

 private:
  TypeMembers& _members;
};

namespace Detail {

template <class B>
B* DescribedClass(void (*)(TypeBuilder<B>&));

void RequireBase(const TypeMembers& members, const Type& type);

template <class T>
void DescribeClass(TypeMembers& members) {
  TypeBuilder<T> builder(members);
  constexpr bool needsBase = std::derived_from<T, Reflected> && !std::same_as<T, Reflected>;
  if constexpr (requires { T::Describe(builder); }) {
    T::Describe(builder);
    if constexpr (needsBase) RequireBase(members, TypeOf<T>());
  } else if constexpr (requires { DescribedClass(&T::Describe); }) {
    builder.template Base<std::remove_pointer_t<decltype(DescribedClass(&T::Describe))>>();
  } else if constexpr (std::derived_from<T, Attribute> && !std::same_as<T, Attribute>) {
    builder.template Base<Attribute>();
  } else if constexpr (needsBase) {
    builder.template Base<Reflected>();
  }
}

}  // namespace Detail
}  // namespace Engine
