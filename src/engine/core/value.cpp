/*
 * Reads boxed values back out and converts them on the way. Which slot of `_data` is filled
 * depends on the kind of `_type`, so the kind or the slot is checked before the content is taken.
 * The functions in `Detail` do the converting and call `ThrowNotA` for a value of an unsuitable
 * kind; class instances go through `FindInstance`, which leaves the search among the bases to
 * `Type::Cast`.
 */
#include "engine/core/value.h"

#include <cmath>

#include "engine/core/reflection.h"
#include "engine/core/text.h"
#include "engine/core/type_name.h"

namespace Engine {
namespace {

bool Fits(int64_t number, const TypeShape& shape) {
  // Eight bytes fill the whole slot, and a shift by 64 would be undefined. For one signed byte
  // `count` is 256 and the range -128 to 127.
  if (shape.Size == sizeof(int64_t)) return true;
  const int64_t count = int64_t{1} << shape.Size * 8;
  return shape.IsSigned ? number >= -count / 2 && number < count / 2 : number >= 0 && number < count;
}

}  // namespace

const Type& Value::GetType() const { return _type ? *_type : TypeOf<void>(); }

void* Value::FindInstance(const Type& type) const {
  return Kind() == TypeKind::Class ? _type->Cast(std::get<std::shared_ptr<void>>(_data).get(), type) : nullptr;
}

Managed* Value::FindManaged() const {
  const auto toManaged = _type ? _type->Shape().ToManaged : nullptr;
  return toManaged ? toManaged(std::get<std::shared_ptr<void>>(_data).get()) : nullptr;
}

std::string Value::ToString() const {
  switch (Kind()) {
    case TypeKind::Void: return {};
    case TypeKind::Bool: return Format("{0}", As<bool>());
    case TypeKind::Integer:
      return _type->Shape().IsSigned ? Format("{0}", As<int64_t>()) : Format("{0}", As<uint64_t>());
    // A float is held as a double; printing it as a float keeps 0.1 from reading
    // 0.10000000149011612.
    case TypeKind::Real: return Is<float>() ? Format("{0}", As<float>()) : Format("{0}", As<double>());
    case TypeKind::Text: return As<std::string>();
    case TypeKind::Enum: return EnumName(_type->Shape().EnumMembers, std::get<int64_t>(_data));
    case TypeKind::Type: return As<Type>().FullName();
    default:
      const MethodInfo* own = _type->FindMethod("ToString", 0);
      return own ? own->Invoke(*this).ToString() : _type->FullName();
  }
}

void Value::ThrowNotA(const Type& wanted) const {
  throw InvalidCastError(Format("Cannot convert {0} to {1}.", TypeNoun(GetType()), TypeNoun(wanted)));
}

namespace Detail {

int64_t UnboxInteger(const Value& value, const Type& wanted) {
  std::optional<int64_t> number;
  if (const auto* integer = std::get_if<int64_t>(&value.Raw())) {
    // Numbers and enumerations convert both ways, but one enumeration does not pass for another.
    const bool isOtherEnum = value.Kind() == TypeKind::Enum && wanted.Kind() == TypeKind::Enum;
    if (&value.GetType() == &wanted || !isOtherEnum) number = *integer;
  } else if (const auto* real = std::get_if<double>(&value.Raw())) {
    // 2.0 passes and 2.5 does not; NaN fails the first test and infinity the second. The bound
    // also keeps the cast defined.
    if (std::trunc(*real) == *real && std::abs(*real) < 0x1p63) number = static_cast<int64_t>(*real);
  } else if (const auto* name = std::get_if<std::string>(&value.Raw()); name && wanted.Kind() == TypeKind::Enum) {
    number = FindEnumNumber(wanted.Shape().EnumMembers, *name);
    if (!number) throw InvalidCastError(Format("{0} has no member \"{1}\".", wanted.Name(), *name));
  }
  if (!number) value.ThrowNotA(wanted);
  if (!Fits(*number, wanted.Shape())) throw InvalidCastError(Format("{0} does not fit {1}.", *number, wanted.Name()));
  return *number;
}

double UnboxReal(const Value& value, const Type& wanted) {
  if (value.Kind() == TypeKind::Real) return std::get<double>(value.Raw());
  if (value.Kind() != TypeKind::Integer) value.ThrowNotA(wanted);
  return static_cast<double>(std::get<int64_t>(value.Raw()));
}

Vector4 UnboxVector(const Value& value, const Type& wanted) {
  if (value.Kind() != wanted.Kind()) value.ThrowNotA(wanted);
  return std::get<Vector4>(value.Raw());
}

const std::string& UnboxText(const Value& value) {
  // Absent text reads as empty. The result is a reference, so this string has to outlive the call;
  // it is never freed and stays valid during static destruction.
  static const auto* empty = new std::string;
  if (value.IsNull()) return *empty;
  if (value.Kind() != TypeKind::Text) value.ThrowNotA(TypeOf<std::string>());
  return std::get<std::string>(value.Raw());
}

void* UnboxInstance(const Value& value, const Type& wanted) {
  const Managed* managed = value.FindManaged();
  // Tested before the cast, so that a destroyed object is reported as an empty reference and not
  // as a wrong type.
  if (value.IsNull() || (managed && managed->IsDestroyed())) ThrowEmptyRef();
  void* instance = value.FindInstance(wanted);
  if (!instance) value.ThrowNotA(wanted);
  return instance;
}

std::shared_ptr<void> UnboxShared(const Value& value, const Type& wanted) {
  const Managed* managed = value.FindManaged();
  if (value.IsNull() || (managed && managed->IsDestroyed())) return nullptr;
  void* instance = UnboxInstance(value, wanted);
  // Shares ownership with the boxed pointer but points at the instance found, which may be a base
  // at another address.
  return {std::get<std::shared_ptr<void>>(value.Raw()), instance};
}

}  // namespace Detail
}  // namespace Engine
