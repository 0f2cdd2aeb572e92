/*
 * Lists types in the order they were added, and owns the ones it makes for namespaces.
 */
#include "engine/core/assembly.h"

#include "engine/core/global.h"

namespace Engine {

Assembly& Assembly::Model() { return Global<Assembly>::Get(); }

Assembly& Assembly::Add(const Type& type) {
  if (std::ranges::find(_types, &type) == _types.end()) _types.push_back(&type);
  return *this;
}

TypeBuilder<void> Assembly::Namespace(const std::string& fullName) {
  auto type = std::ranges::find(_namespaces, fullName, &Type::FullName);
  if (type == _namespaces.end()) {
    // The list keeps plain pointers, so each type is allocated on its own and stays put as
    // `_namespaces` grows.
    type = _namespaces.insert(type, std::make_unique<Type>(fullName, TypeShape()));
    Add(**type);
  }
  return TypeBuilder<void>(const_cast<TypeMembers&>((*type)->Members()));
}

const Type* Assembly::Find(std::string_view name) const {
  auto type = std::ranges::find(_types, name, &Type::FullName);
  // Short names are tried only after all full names, so they cannot hide one.
  if (type == _types.end()) type = std::ranges::find(_types, name, &Type::Name);
  return type != _types.end() ? *type : nullptr;
}

}  // namespace Engine
