/*
 * Turns text with one JSON object a line into records that can be fetched by id or in line order.
 * `BeginInit` gets the text under the name of the record class and passes it to `ReadRecords`,
 * which fills a list and an id map that share the same record objects. The getters only read these
 * two, so they find nothing before a load.
 */
#include "framework/config/category.h"

#include "engine/assets/asset.h"
#include "engine/core/text.h"
#include "framework/helpers/application_helper.h"
#include "framework/helpers/scene_object_helper.h"

namespace ObelModel {

void ACategory::BeginInit() { ReadRecords(ConfigHelper::GetText(ConfigType().Name())); }

void ACategory::ReadRecords(std::string_view text) {
  // Nothing is rolled back: when a later line throws, the records of the lines before it stay.
  _records.clear();
  _dict.clear();
  for (const std::string& line : Split(text, "\n")) {
    if (Trim(line).empty()) continue;
    try {
      auto record = JsonHelper::FromJson(ConfigType(), Trim(line)).As<std::shared_ptr<IConfig>>();
      // A taken id inserts nothing, so a second line with id 7 throws here and never reaches the
      // list. The catch below wraps this error too, and adds the line's text.
      if (!_dict.try_emplace(Require(record).ID, record).second) throw ArgumentError("The id is already in use.");
      _records.push_back(std::move(record));
    } catch (const std::exception&) {
      throw FormatError("parser json fail: " + line, std::current_exception());
    }
  }
}

std::shared_ptr<IConfig> ACategory::GetOne() const {
  if (_records.empty()) throw InvalidOperationError("The category has no record.");
  return _records.front();
}

std::shared_ptr<IConfig> ACategory::TryGet(int id) const {
  const auto entry = _dict.find(id);
  return entry != _dict.end() ? entry->second : nullptr;
}

void ACategory::Describe(TypeBuilder<ACategory>& type) {
  type.Base<Object>()
      .Property("ConfigType", &ACategory::ConfigType)
      .Method("GetOne", &ACategory::GetOne)
      .Method("GetAll", &ACategory::GetAll)
      .Method("TryGet", &ACategory::TryGet);
}

std::string ConfigHelper::GetGlobal() {
  try {
    const auto table = std::dynamic_pointer_cast<SceneObject>(ResourcesHelper::Load("KV"));
    return SceneObjectHelper::Get<TextAsset>(table, "GlobalProto")->Text();
  } catch (const std::exception&) {
    throw ContentError("load global config file fail", std::current_exception());
  }
}

void ConfigHelper::Describe(TypeBuilder<ConfigHelper>& type) {
  type.Static("GetText", &GetText)
      .Static("GetGlobal", &GetGlobal)
      .Static("ToObject", [](const Type& wanted, std::string_view text) { return JsonHelper::FromJson(wanted, text); });
}

}  // namespace ObelModel
