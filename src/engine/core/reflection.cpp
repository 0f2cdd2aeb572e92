/*
 * Joins a wrapped getter and an optional setter into one field, and checks that a description
 * named a base.
 */
#include "engine/core/reflection.h"

namespace Engine::Detail {

FieldInfo MakeField(MethodInfo getter, MethodInfo setter, bool isInPlace) {
  FieldInfo field{
      .Name = std::move(getter.Name), .ValueType = getter.Result, .IsStatic = getter.IsStatic, .IsInPlace = isInPlace};
  field.Get = [call = std::move(getter.Call)](const Value& self) { return call(self, {}); };
  // A const data member, for example, arrives without a `Call`, so `Set` stays unassigned.
  if (setter.Call) {
    // The span of one views the caller's `value`, so it holds only during the call.
    field.Set = [call = std::move(setter.Call)](const Value& self, const Value& value) { call(self, {&value, 1}); };
  }
  return field;
}

void RequireBase(const TypeMembers& members, const Type& type) {
  if (members.Bases.empty()) throw InvalidOperationError(type.FullName() + "::Describe does not name its base class.");
}

}  // namespace Engine::Detail
