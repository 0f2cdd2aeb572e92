/*
 * Publishes the two collections to script code by name. The queue's members are bound directly,
 * while the multi-map's go through lambdas, because it stores `Type` pointers and
 * `ComparableValue`s where scripts pass `Type` references and plain `Value`s.
 */
#include "framework/collections/script_collections.h"

namespace ObelModel {

void LongQueueDictionary::Describe(TypeBuilder<LongQueueDictionary>& type) {
  using Self = LongQueueDictionary;
  type.Property("Count", &Self::Count)
      .Property("FirstKey", &Self::FirstKey)
      .Property("FirstValue", &Self::FirstValue)
      .Method("Item", &Self::operator[])
      .Method("ContainsKey", &Self::ContainsKey)
      .Method("Enqueue", &Self::Enqueue)
      .Method("Dequeue", &Self::Dequeue)
      .Method("Remove", &Self::Remove)
      .Method("Clear", &Self::Clear);
}

void TypeMultiMap::Describe(TypeBuilder<TypeMultiMap>& type) {
  using Self = TypeMultiMap;
  // Unwraps the stored values into a new vector, so a change to the returned list does not reach
  // the map.
  const auto getAll = [](Self& self, const Type& key) {
    std::vector<Value> values;
    std::ranges::transform(self.GetAll(&key), std::back_inserter(values), &ComparableValue::Content);
    return values;
  };
  // Values are wrapped on the way in, so `Contains` and the two-argument `Remove` can compare them
  // by `Raw()`.
  type.Property("Count", &Self::Count)
      .Method("ContainsKey", &Self::ContainsKey)
      .Method("Contains", [](Self& self, const Type& key, const Value& value) { return self.Contains(&key, {value}); })
      .Method("GetAll", getAll)
      .Method("GetOne", [](Self& self, const Type& key) { return self.GetOne(&key).Content; })
      .Method("Add", [](Self& self, const Type& key, const Value& value) { self.Add(&key, {value}); })
      .Method("Remove", [](Self& self, const Type& key) { return self.Remove(&key); })
      .Method("Remove", [](Self& self, const Type& key, const Value& value) { return self.Remove(&key, {value}); })
      .Method("Clear", &Self::Clear);
}

}  // namespace ObelModel
