#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace Engine {

/// A field or a property. Static ones ignore `self`.
struct FieldInfo {
  std::string Name;
  const Type* ValueType = nullptr;
  bool IsStatic = false;
  /// Written to JSON and taken over by copies. Files may set other writable fields too.
  bool IsStored = false;
  /// `Get` gives the member object itself, so that changing the result changes its owner.
  bool IsInPlace = false;
  std::function<Value(const Value& self)> Get;
  /// Empty for a read-only property.
  std::function<void(const Value& self, const Value& value)> Set;
};

/// A method, a static function or a constructor.
struct MethodInfo {
  std::string Name;
  bool IsStatic = false;
  std::vector<const Type*> Parameters;
  const Type* Result = nullptr;
  /// The values of the last parameters when a call leaves them out.
  std::vector<Value> Defaults;
  /// Expects exactly one argument per parameter.
  std::function<Value(const Value& self, std::span<const Value> arguments)> Call;

  bool Accepts(size_t argumentCount) const {
    return argumentCount <= Parameters.size() && argumentCount + Defaults.size() >= Parameters.size();
  }
  /// Throws `ArgumentError` for a wrong number of arguments and `InvalidCastError` for one of a wrong type.
  Value Invoke(const Value& self, std::span<const Value> arguments = {}) const;
};

struct BaseInfo {
  const Type* BaseType;
  void* (*Upcast)(void*);
};

/// What one class's `Describe` listed.
struct TypeMembers {
  std::vector<BaseInfo> Bases;
  std::vector<FieldInfo> Fields;
  std::vector<MethodInfo> Methods;
  std::vector<MethodInfo> Constructors;
  std::vector<std::shared_ptr<Attribute>> Attributes;
  std::function<void(const Value& self)> AfterLoad;
};

}  // namespace Engine
