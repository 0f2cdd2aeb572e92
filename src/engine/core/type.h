#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/ref.h"

namespace Engine {

class Value;
struct FieldInfo;
struct MethodInfo;
struct TypeMembers;

enum class TypeKind {
  Void,
  Any,  ///< `Value`
  Bool,
  Integer,
  Real,  ///< also durations, as seconds
  Text,
  Bytes,
  Enum,
  Vector,
  Color,
  List,      ///< of `Element`
  Map,       ///< from `Key` to `Element`
  Optional,  ///< of `Element`
  Class,
  Reference,  ///< `Ref` or shared pointer to the class `Element`
  Callback,   ///< takes `Parameters`, returns `Element`
  Task,       ///< with the result `Element`
  Type,
};

/// What the compiler knows of a type. Each kind fills only what applies to it.
struct TypeShape {
  TypeKind Kind = TypeKind::Class;
  /// Bytes of a number; components of a vector.
  int Size = 0;
  bool IsSigned = false;
  const Type* Element = nullptr;
  const Type* Key = nullptr;
  std::vector<const Type*> Parameters;
  /// For a tagged callback, the untagged one of the same signature.
  const Type* Untagged = nullptr;
  std::span<const EnumMember> EnumMembers;

  /// Null for a class without a public default constructor.
  std::shared_ptr<void> (*Create)() = nullptr;
  /// Set for `Reflected` and `Managed` classes respectively.
  Reflected* (*ToReflected)(void*) = nullptr;
  void* (*FromReflected)(Reflected*) = nullptr;
  Managed* (*ToManaged)(void*) = nullptr;
  /// Lists the members. It runs when they are first asked for, so that classes may refer to each other.
  std::function<void(TypeMembers&)> Describe;
};

/// Base of the marks that a description puts on a class.
class Attribute : public Reflected {};

/// The run-time description of a type; `TypeOf<T>()` gives the one of `T`. Types are compared by identity.
class Type {
 public:
  /// For types that have no C++ class: namespaces of functions, and the classes of script code.
  Type(std::string fullName, TypeShape shape);
  ~Type();

  /// The type of a class that `TypeOf` has been asked for, or null.
  static const Type* Find(const std::type_info& type);
  /// Makes the description of a C++ type, which lasts as long as the process. Only `TypeOf` calls it.
  static const Type& Register(const std::type_info& type, TypeShape shape);

  /// With namespaces, such as "Engine.SceneObject".
  const std::string& FullName() const { return _fullName; }
  const std::string& Name() const { return _name; }
  TypeKind Kind() const { return _shape.Kind; }
  const TypeShape& Shape() const { return _shape; }
  /// The class's own members, without the inherited ones.
  const TypeMembers& Members() const;

  /// True for the type itself and for every base that the descriptions name.
  bool IsA(const Type& other) const;
  /// Visits the type, then its bases depth first, until `visit` returns true; returns whether it did.
  bool WalkBases(const std::function<bool(const Type&)>& visit) const;
  /// `object`, which is of this type, as a `target`; null when it is none.
  void* Cast(void* object, const Type& target) const;

  /// These look through the bases too, the nearest first.
  const FieldInfo* FindField(std::string_view name) const;
  std::vector<const MethodInfo*> FindMethods(std::string_view name) const;
  const MethodInfo* FindMethod(std::string_view name, size_t argumentCount) const;
  /// The fields that content files hold and copies take over, those of the bases first.
  std::vector<const FieldInfo*> StoredFields() const;

  /// The class's own attributes, in their declared order.
  std::span<const std::shared_ptr<Attribute>> Attributes() const;
  template <class A>
  std::shared_ptr<A> FindAttribute(bool inherited = false) const {
    std::shared_ptr<A> found;
    WalkBases([&](const Type& type) {
      for (const auto& attribute : type.Attributes()) {
        if ((found = std::dynamic_pointer_cast<A>(attribute))) return true;
      }
      return !inherited;
    });
    return found;
  }

  /// A default-constructed instance, or one that a constructor without parameters made; throws
  /// `InvalidOperationError` when there can be none.
  Value Create() const;

  bool operator==(const Type& other) const { return this == &other; }

 private:
  std::string _fullName;
  std::string _name;
  TypeShape _shape;
  mutable std::once_flag _described;
  std::unique_ptr<TypeMembers> _members;
};

namespace Detail {
template <class T>
struct ValueTraits;
}

/// Defined for whatever a `Value` can hold; include "engine/core/reflection.h" to use it.
template <class T>
const Type& TypeOf() {
  static const Type& type = Type::Register(typeid(T), Detail::ValueTraits<T>::Shape());
  return type;
}

}  // namespace Engine
