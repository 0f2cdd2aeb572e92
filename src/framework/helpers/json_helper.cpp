#include "framework/helpers/json_helper.h"

#include "engine/core/records.h"
#include "framework/entities/object.h"

namespace ObelModel {

std::string JsonHelper::ToJson(const Value& object) { return Engine::ToJson(object).Dump(); }

Value JsonHelper::FromJson(const Type& type, std::string_view text) {
  Value result = RecordReader(RecordReader::UnknownFields::Skip).Read(Json::Parse(text), type);
  if (result.FindInstance(TypeOf<Object>())) result.As<Object>().EndInit();
  return result;
}

void JsonHelper::Describe(TypeBuilder<JsonHelper>& type) {
  type.Static("ToJson", [](const Value& object) { return ToJson(object); })
      .Static("FromJson", [](const Type& wanted, std::string_view text) { return FromJson(wanted, text); })
      .Static("Clone", [](const Value& original) { return FromJson(original.GetType(), ToJson(original)); });
}

}  // namespace ObelModel
