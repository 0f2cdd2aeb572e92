#include "framework/helpers/reference_collector.h"

#include "framework/log.h"

namespace ObelModel {

void ReferenceCollectorData::Describe(TypeBuilder<ReferenceCollectorData>& type) {
  type.Field("key", &ReferenceCollectorData::key).Field("target", &ReferenceCollectorData::target);
}

Ref<Managed> ReferenceCollector::GetObject(std::string_view key) const {
  const auto entry = _dict.find(key);
  return entry != _dict.end() ? entry->second : nullptr;
}

Ref<Managed> ReferenceCollector::Get(const Type& type, std::string_view key) const {
  if (!_dict.contains(key)) Log::Error("ReferenceCollector Key is null! Check {0}", key);
  const Ref<Managed> target = GetObject(key);
  return Value::Of(target).FindInstance(type) ? target : nullptr;
}

Ref<Behaviour> ReferenceCollector::GetComponent(const Type& type, std::string_view name) const {
  const Ref<SceneObject> object = Get<SceneObject>(name);
  if (!object) return {};
  Ref<Behaviour> behaviour = object->GetBehaviour(type);
  if (!behaviour)
    Log::Error("ReferenceCollector component is null, From: {0}, T={1}, Name={2}", Name(), type.Name(), name);
  return behaviour;
}

void ReferenceCollector::IndexEntries() {
  _dict.clear();
  for (const ReferenceCollectorData& entry : data) _dict.try_emplace(entry.key, entry.target);
}

void ReferenceCollector::Describe(TypeBuilder<ReferenceCollector>& type) {
  type.Base<Behaviour>()
      .Field("data", &ReferenceCollector::data)
      .AfterLoad(&ReferenceCollector::IndexEntries)
      .Method("GetObject", &ReferenceCollector::GetObject)
      .Method("Get",
              [](ReferenceCollector& self, const Type& wanted, std::string_view key) { return self.Get(wanted, key); })
      .Method("GetComponent", [](ReferenceCollector& self, const Type& wanted,
                                 std::string_view name) { return self.GetComponent(wanted, name); })
      .Method("Sort", &ReferenceCollector::Sort)
      .Method("Remove", &ReferenceCollector::Remove);
}

}  // namespace ObelModel
