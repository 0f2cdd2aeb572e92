/*
 * Fills records from JSON and writes them back by going through the JsonProp list of the record's
 * class, without naming a member itself. CollectProperties builds that list and each record class
 * caches it, so the attributes it points to must outlive the cache. Reading and writing follow the
 * same order, the record's own properties first and the inherited ones after.
 */
#include "sdk/account/records/json_serializable.h"

namespace Nimbex::Vesk {
namespace {

Json ParseOrNull(std::string_view text) {
  try {
    return Json::Parse(text);
  } catch (const FormatError&) {
    // Malformed text becomes null, so Fill reports it as an ArgumentError rather than a
    // FormatError.
    return {};
  }
}

Json Dictionary(const JsonSerializable& record, std::string JsonProp::* key, JsonProp::Form form) {
  Json::Object members;
  for (const JsonProp* property : JsonInfo::GetInfo(record)) {
    if (Json value = property->Write(record, form); !value.IsNull())
      members.push_back({property->*key, std::move(value)});
  }
  return members;
}

}  // namespace

void JsonSerializable::Fill(const Json& json) {
  if (json.IsNull()) throw ArgumentError("json cannot be null");
  if (!json.IsObject()) throw ArgumentError("we take Dictionary<string,object> only");
  for (const JsonProp* property : JsonInfo::GetInfo(*this)) {
    // A missing key leaves the property as it was, and keys without a property are ignored. A null
    // under a known key still goes to Read.
    if (const Json* value = json.Find(property->Name)) property->Read(*this, *value);
  }
}

void JsonSerializable::FillFromText(std::string_view json) { Fill(ParseOrNull(json)); }

Json JsonSerializable::JsonDict() const {
  // VeskToolsRet writes its link as "Link" here and as "link" in EngineJsonDict. Passing the
  // method itself carries that choice into nested records.
  return Dictionary(*this, &JsonProp::PropertyName, &JsonSerializable::JsonDict);
}

Json JsonSerializable::EngineJsonDict() const {
  return Dictionary(*this, &JsonProp::Name, &JsonSerializable::EngineJsonDict);
}

void JsonSerializable::Describe(TypeBuilder<JsonSerializable>& type) {
  type.Method("Fill", &JsonSerializable::FillFromText)
      .Method("ToString", &JsonSerializable::ToString)
      .Method("ToJsonString", &JsonSerializable::ToJsonString);
}

std::vector<const JsonProp*> JsonSerializable::CollectProperties(const Type& recordType) {
  std::vector<const JsonProp*> properties;
  recordType.WalkBases([&](const Type& type) {
    for (const auto& attribute : type.Attributes()) {
      if (const auto* property = dynamic_cast<const JsonProp*>(attribute.get())) properties.push_back(property);
    }
    return false;
  });
  return properties;
}

std::shared_ptr<JsonSerializable> JsonInfo::InstantiateType(const Type& type, const Json& value) {
  // Null is the answer only for a class that is no record or cannot be created; a value that is
  // not an object throws in Fill.
  if (!type.IsA(TypeOf<JsonSerializable>()) || !type.Shape().Create) return nullptr;
  auto record = type.Create().As<std::shared_ptr<JsonSerializable>>();
  record->Fill(value);
  return record;
}

}  // namespace Nimbex::Vesk
