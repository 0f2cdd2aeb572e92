#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflection.h"

namespace Engine {

/// An ordered list of types that can be found by name and inspected for attributes.
class Assembly {
 public:
  /// The client's own classes. Each layer has one function that adds its classes to it.
  static Assembly& Model();

  /// Appends classes and enumerations; one that is already listed keeps its place.
  template <class... T>
  Assembly& Add() {
    (Add(TypeOf<T>()), ...);
    return *this;
  }
  /// The type must outlive the assembly.
  Assembly& Add(const Type& type);
  /// Describes a namespace of functions as a class with static members. Later calls add to the same one.
  TypeBuilder<void> Namespace(const std::string& fullName);

  const std::vector<const Type*>& Types() const { return _types; }
  /// By full name, or else the first with that short name; null when there is none.
  const Type* Find(std::string_view name) const;

 private:
  std::vector<const Type*> _types;
  std::vector<std::unique_ptr<Type>> _namespaces;
};

}  // namespace Engine
