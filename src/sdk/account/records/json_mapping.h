/*
 * Ties a record's members to JSON keys by wrapping member pointers in type-erased Read and Write
 * functions. A Describe builds a JsonMapping and calls Map for each property, which stores a
 * JsonProp on the class for JsonInfo to collect. The JsonKinds overloads do the conversion and are
 * chosen by the member's type, so a new kind of member needs both a Read and a Write.
 */
#pragma once

#include "sdk/account/records/json_serializable.h"

namespace Nimbex::Vesk {

/// How each kind of property is read from JSON and written to it. Errors never quote the value.
namespace JsonKinds {

void Read(OptionalText& property, const Json& value);
void Read(int32_t& property, const Json& value);
void Read(int64_t& property, const Json& value);
void Read(double& property, const Json& value);
void Read(float& property, const Json& value);
void Read(bool& property, const Json& value);

template <class Record>
void Read(std::shared_ptr<Record>& property, const Json& value) {
  property = std::static_pointer_cast<Record>(JsonInfo::InstantiateType(TypeOf<Record>(), value));
}

template <class Record>
void Read(RecordList<Record>& property, const Json& value) {
  // A value that is not an array is ignored without an error.
  if (property || !value.IsArray()) return;
  // Filled aside, so an element that throws leaves the property absent.
  std::vector<std::shared_ptr<Record>> records;
  for (const Json& element : value.AsArray()) {
    records.emplace_back();
    // A null element stays a null pointer, since Fill would throw on it.
    if (!element.IsNull()) Read(records.back(), element);
  }
  property = std::move(records);
}

template <class Number>
  requires std::is_arithmetic_v<Number>
Json Write(Number property, JsonProp::Form) {
  return property;
}
// Not a template, so it wins over the one above for a float.
Json Write(float property, JsonProp::Form);
inline Json Write(const OptionalText& property, JsonProp::Form) { return property ? Json(*property) : Json(); }

template <class Record>
Json Write(const std::shared_ptr<Record>& property, JsonProp::Form form) {
  // Calling through form gives a nested record the same kind of names as the outer one.
  return property ? ((*property).*form)() : Json();
}

template <class Record>
Json Write(const RecordList<Record>& property, JsonProp::Form) {
  if (!property) return {};
  Json::Array elements;
  for (const auto& record : *property) elements.push_back(record ? Json(record->ToString()) : Json());
  return elements;
}

}  // namespace JsonKinds

/// Describes a record: each property is named once, for script code and for JSON alike, in the order of the JSON.
template <class Record>
class JsonMapping {
 public:
  // Naming the base lets the walk in CollectProperties reach the inherited properties.
  explicit JsonMapping(TypeBuilder<Record>& type) : _type(type) {
    _type.template Base<typename Record::BaseRecord>().Static("FromText", &Record::FromText);
  }

  template <class Kind>
  JsonMapping& Map(const char* name, const char* key, Kind Record::* member) {
    JsonProp property;
    property.Name = key;
    property.PropertyName = name;
    // The cast holds because a property is collected only for its own class and the classes
    // derived from it.
    property.Read = [member](JsonSerializable& record, const Json& value) {
      JsonKinds::Read(static_cast<Record&>(record).*member, value);
    };
    property.Write = [member](const JsonSerializable& record, JsonProp::Form nested) {
      return JsonKinds::Write(static_cast<const Record&>(record).*member, nested);
    };
    _type.Field(name, member).template Attribute<JsonProp>(std::move(property));
    return *this;
  }

 private:
  TypeBuilder<Record>& _type;
};

}  // namespace Nimbex::Vesk
