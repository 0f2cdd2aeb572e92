/*
 * Finds an object's `Type` by its dynamic class, and keeps the throw for dead links out of line.
 */
#include "engine/core/ref.h"

#include "engine/core/reflection.h"
#include "engine/core/type_name.h"

namespace Engine {

const Type& Reflected::GetType() const {
  // `typeid(*this)` gives the most derived class, even when the call comes through a base
  // reference.
  if (const Type* type = Type::Find(typeid(*this))) return *type;
  throw InvalidOperationError(FullTypeName(typeid(*this)) + " is in no assembly and was not made with New.");
}

void Managed::Describe(TypeBuilder<Managed>& type) { type.Base<Reflected>().Property("Name", &Managed::Name); }

void ThrowEmptyRef() { throw NullReferenceError("The object is not set or has been destroyed."); }

}  // namespace Engine
