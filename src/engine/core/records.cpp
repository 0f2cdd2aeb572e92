/*
 * Reads JSON into reflected values, writes values as JSON and copies the stored fields of records.
 * `Read` chooses by the kind of the type and comes back to itself through lists, maps and the
 * fields that `Fill` sets, while `At` keeps track of the place for error messages.
 * `_unknownFields` decides more than its name says: with `Skip`, unknown members are passed over,
 * but short forms and the choice of a class by "type" are off as well. Filling and copying both
 * end with the `AfterLoad` hooks.
 */
#include "engine/core/records.h"

#include <map>

#include "engine/core/assembly.h"
#include "engine/core/text.h"

namespace Engine {
namespace {

/// An error that already names its place.
class PlacedError : public FormatError {
  using FormatError::FormatError;
};

// Bases come first, so a class's hook finds the work of its bases' hooks done.
void RunAfterLoad(const Type& type, const Value& instance) {
  for (const BaseInfo& base : type.Members().Bases) RunAfterLoad(*base.BaseType, instance);
  if (type.Members().AfterLoad) type.Members().AfterLoad(instance);
}

// An enum may be given as names joined by "|", whose numbers are combined bit by bit: names for 1
// and 4 give 5.
Value ReadInteger(const Json& json, const Type& type) {
  int64_t number = 0;
  if (type.Kind() == TypeKind::Enum && json.IsText()) {
    for (const std::string& name : Split(json.AsText(), "|"))
      number |= Detail::UnboxInteger(Value::Of(Trim(name)), type);
  } else {
    // `AsUnsigned` refuses negative numbers. The cast keeps the bits of one above the signed
    // range.
    number = type.Shape().IsSigned ? json.AsInteger() : static_cast<int64_t>(json.AsUnsigned());
  }
  return {type, Detail::UnboxInteger(Value::Of(number), type)};
}

Value ReadVector(const Json& json, const Type& type) {
  const bool isColor = type.Kind() == TypeKind::Color;
  if (isColor && json.IsText()) {
    if (const auto color = Color::FromHex(json.AsText())) return Value::Of(*color);
    throw FormatError("Expected a colour such as \"#RRGGBB\".");
  }
  const size_t size = type.Shape().Size;
  // A single number fills every component, so 2 becomes (2, 2, 2) for a vector of three. A colour
  // needs its channels.
  const Json::Array numbers = json.IsNumber() && !isColor ? Json::Array(size, json) : json.AsArray();
  // The last component may be left out, but never below two: size 3 takes two or three numbers,
  // size 2 exactly two.
  if (numbers.size() > size || numbers.size() < std::max<size_t>(size - 1, 2)) {
    throw FormatError(Format("Expected {0} numbers.", size));
  }
  // A component left out stays 0, or 1 for a colour, which makes it opaque.
  Vector4 vector(0, 0, 0, isColor ? 1 : 0);
  for (int i = 0; i < std::ssize(numbers); ++i) vector[i] = static_cast<float>(numbers[i].AsNumber());
  return {type, vector};
}

// Managed objects are left to `relink`, whatever their kind. Lists, maps and records are made anew
// and their contents copied in turn, so that changing the copy leaves the original alone; map keys
// are taken over as they are.
Value Copy(const Value& value, const std::function<Value(const Value&)>& relink) {
  const Type& type = value.GetType();
  if (value.FindManaged()) return relink(value);
  if (type.Kind() == TypeKind::List) {
    const auto list = std::make_shared<Value::List>(value.Held<Value::List>(TypeKind::List, type));
    for (Value& element : *list) element = Copy(element, relink);
    return {type, list};
  }
  if (type.Kind() == TypeKind::Map) {
    const auto map = std::make_shared<Value::Map>(value.Held<Value::Map>(TypeKind::Map, type));
    for (auto& entry : *map) entry.second = Copy(entry.second, relink);
    return {type, map};
  }
  // A class without `Create` cannot be made anew, so its value is handed on as it is.
  if (type.Kind() != TypeKind::Class || !type.Shape().Create) return value;
  Value record = type.Create();
  CopyFields(value, record, relink);
  return record;
}

}  // namespace

// Runs `work` with `step` added to the place, and puts the old place back on success and on a
// standard exception. The steps "items", "[2]" and "name" make "items[2].name".
void RecordReader::At(std::string_view step, const std::function<void()>& work) {
  const std::string outer = _place;
  if (!_place.empty() && !step.starts_with('[')) _place += '.';
  _place += step;
  try {
    work();
  } catch (const PlacedError&) {
    // The innermost `At` has already put the full place in the message, so the outer ones pass it
    // on.
    _place = outer;
    throw;
  } catch (const std::exception& error) {
    throw PlacedError(Format("{0}: {1}", std::exchange(_place, outer), error.what()));
  }
  _place = outer;
}

// A null gives an empty value for texts, lists, maps, optionals and references; for the numbers,
// booleans and bytes it throws.
Value RecordReader::Read(const Json& json, const Type& type) {
  switch (type.Kind()) {
    case TypeKind::Any: return ReadAny(json);
    case TypeKind::Bool: return Value::Of(json.AsBool());
    case TypeKind::Integer:
    case TypeKind::Enum: return ReadInteger(json, type);
    case TypeKind::Real: return {type, json.AsNumber()};
    case TypeKind::Text: return json.IsNull() ? Value() : Value::Of(json.AsText());
    case TypeKind::Bytes: return Value::Of(Base64Decode(json.AsText()));
    case TypeKind::Vector:
    case TypeKind::Color: return ReadVector(json, type);
    case TypeKind::List: return json.IsNull() ? Value() : ReadList(json, type);
    case TypeKind::Map: return json.IsNull() ? Value() : ReadMap(json, type);
    case TypeKind::Optional: return json.IsNull() ? Value() : Read(json, *type.Shape().Element);
    case TypeKind::Reference: return json.IsNull() ? Value() : ReadReference(json, *type.Shape().Element);
    case TypeKind::Class: {
      Value record = type.Create();
      Fill(record, json);
      return record;
    }
    default: throw FormatError("A value of this kind cannot be written as JSON.");
  }
}

// Members that are not mentioned keep the values that the instance has. With `Refuse`, a type's
// stored fields may also come in a short form without names.
void RecordReader::Fill(const Value& instance, const Json& json, std::initializer_list<std::string_view> reserved) {
  const Type& type = instance.GetType();
  if (json.IsObject()) {
    for (const auto& [key, member] : json.AsObject()) {
      const FieldInfo* field = type.FindField(key);
      if (std::ranges::find(reserved, key) != reserved.end()) continue;
      // Being stored is not required: a property that can be set is accepted too.
      if (field && !field->IsStatic && (field->Set || field->IsInPlace)) {
        At(key, [&] { FillField(instance, *field, member); });
      } else if (_unknownFields == UnknownFields::Refuse) {
        throw FormatError(Format("{0} has no field \"{1}\".", type.Name(), key));
      }
    }
  } else if (const auto fields = type.StoredFields(); _unknownFields == UnknownFields::Skip) {
    throw FormatError("Expected an object.");
  } else if (fields.size() == 1) {
    // A type with one stored field takes that field's value directly, so 0.5 can stand for
    // {"volume": 0.5}.
    FillField(instance, *fields[0], json);
  } else if (json.IsArray() && json.AsArray().size() <= fields.size()) {
    // Elements go to the stored fields in order; a shorter array leaves the remaining fields
    // alone.
    for (size_t i = 0; i < json.AsArray().size(); ++i) {
      At(fields[i]->Name, [&] { FillField(instance, *fields[i], json.AsArray()[i]); });
    }
  } else {
    throw FormatError(Format("Expected the fields of {0}.", type.Name()));
  }
  // Reached only when every field was read, so the hooks never see a half-filled instance.
  RunAfterLoad(type, instance);
}

void RecordReader::FillField(const Value& instance, const FieldInfo& field, const Json& json) {
  if (!field.IsInPlace) {
    field.Set(instance, Read(json, *field.ValueType));
  } else if (!json.IsNull()) {
    // `Get` gives the member itself, so filling it changes the owner. A null leaves it as it was.
    Fill(field.Get(instance), json);
  }
}

Value RecordReader::ReadReference(const Json& json, const Type& target) {
  // Documents from outside never choose a class.
  const bool namesType = _unknownFields == UnknownFields::Refuse && json.Find("type");
  Value record = (namesType ? NamedType(json, target) : target).Create();
  // "type" chose the class and need not be a field, so `Fill` must pass over it instead of
  // refusing it.
  Fill(record, json, {namesType ? "type" : ""});
  return record;
}

const Type& RecordReader::NamedType(const Json& json, const Type& base) {
  const std::string& name = json["type"].AsText();
  const Type* type = name == base.Name() ? &base : Assembly::Model().Find(name);
  if (!type) throw FormatError(Format("The type \"{0}\" is unknown.", name));
  // Keeps a document from putting an unrelated class where `base` is expected.
  if (!type->IsA(base)) throw FormatError(Format("{0} is no {1}.", name, base.Name()));
  return *type;
}

Value RecordReader::ReadAny(const Json& json) {
  if (json.IsBool()) return Value::Of(json.AsBool());
  if (json.IsSignedInteger()) return Value::Of(json.AsInteger());
  // Integers above the range of `int64_t` end up here too and become doubles, which may round
  // them.
  if (json.IsNumber()) return Value::Of(json.AsNumber());
  if (json.IsText()) return Value::Of(json.AsText());
  if (json.IsArray()) return ReadList(json, TypeOf<std::vector<Value>>());
  return json.IsObject() ? ReadMap(json, TypeOf<std::map<std::string, Value>>()) : Value();
}

Value RecordReader::ReadList(const Json& json, const Type& type) {
  const auto list = std::make_shared<Value::List>();
  for (const Json& element : json.AsArray()) {
    // The size before the element is added is its index, counted from 0.
    At(Format("[{0}]", list->size()), [&] { list->push_back(Read(element, *type.Shape().Element)); });
  }
  return {type, list};
}

Value RecordReader::ReadMap(const Json& json, const Type& type) {
  const auto map = std::make_shared<Value::Map>();
  const Type& keyType = *type.Shape().Key;
  for (const auto& [key, mapped] : json.AsObject()) {
    At(key, [&] {
      // JSON keys are texts, so "5" becomes a number for a key type that is not text. One that
      // does not parse, such as the name of an enum value, is passed on as text.
      const auto number = keyType.Kind() == TypeKind::Text ? std::nullopt : TryParse<int64_t>(key);
      map->emplace_back(Read(number ? Json(*number) : Json(key), keyType), Read(mapped, *type.Shape().Element));
    });
  }
  return {type, map};
}

// Works by the value's own type and recurses into elements and stored fields. A kind without a
// case throws.
Json ToJson(const Value& value) {
  const Type& type = value.GetType();
  Json::Array elements;
  Json::Object members;
  switch (type.Kind()) {
    case TypeKind::Void: return {};
    case TypeKind::Bool: return value.As<bool>();
    case TypeKind::Integer:
    case TypeKind::Enum: return type.Shape().IsSigned ? Json(value.As<int64_t>()) : Json(value.As<uint64_t>());
    // Through the text, so that 0.1f is written as 0.1.
    case TypeKind::Real: return TryParse<double>(value.ToString()).value_or(0);
    case TypeKind::Text: return value.As<std::string>();
    case TypeKind::Bytes: return Base64Encode(value.As<Bytes>());
    case TypeKind::Vector:
    case TypeKind::Color:
      for (int i = 0; i < type.Shape().Size; ++i)
        elements.push_back(ToJson(Value::Of(std::get<Vector4>(value.Raw())[i])));
      return elements;
    case TypeKind::List:
      for (const Value& element : value.Held<Value::List>(TypeKind::List, type)) elements.push_back(ToJson(element));
      return elements;
    case TypeKind::Map:
      for (const auto& [key, mapped] : value.Held<Value::Map>(TypeKind::Map, type)) {
        members.push_back({key.ToString(), ToJson(mapped)});
      }
      return members;
    case TypeKind::Class:
      // Properties that can be set but are not stored are left out, though `Fill` would accept
      // them.
      for (const FieldInfo* field : type.StoredFields()) members.push_back({field->Name, ToJson(field->Get(value))});
      return members;
    default: throw NotSupportedError(Format("{0} cannot be written as JSON.", type.Name()));
  }
}

// Expects `copy` to have the fields of `original`. Members in place are copied field by field into
// the object that `copy` already owns; the others are set to what `Copy` returns.
void CopyFields(const Value& original, const Value& copy, const std::function<Value(const Value&)>& relink) {
  for (const FieldInfo* field : original.GetType().StoredFields()) {
    if (field->IsInPlace) {
      CopyFields(field->Get(original), field->Get(copy), relink);
    } else {
      field->Set(copy, Copy(field->Get(original), relink));
    }
  }
  // Members in place have run their own hooks by now, in the nested calls.
  RunAfterLoad(copy.GetType(), copy);
}

}  // namespace Engine
