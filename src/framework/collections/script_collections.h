#pragma once

#include "engine/core/reflection.h"
#include "framework/collections/multi_map.h"
#include "framework/collections/queue_dictionary.h"

// The two instances of the collections that the hot-update assembly uses, under names that it can spell.

namespace ObelModel {

class LongQueueDictionary final : public QueueDictionary<int64_t, int64_t> {
 public:
  static void Describe(TypeBuilder<LongQueueDictionary>& type);
};

/// A value that is equal to another when both are the same number, text or object.
struct ComparableValue {
  Value Content;

  bool operator==(const ComparableValue& other) const { return Content.Raw() == other.Content.Raw(); }
};

class TypeMultiMap final : public UnOrderMultiMap<const Type*, ComparableValue> {
 public:
  static void Describe(TypeBuilder<TypeMultiMap>& type);
};

}  // namespace ObelModel
