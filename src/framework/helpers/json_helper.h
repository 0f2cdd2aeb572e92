#pragma once

#include <string>
#include <string_view>

#include "engine/core/reflection.h"
#include "framework/model.h"

namespace ObelModel {

/// Turns described classes into JSON and back, by the names of their fields. `T` is a record, a list, a map or a
/// shared pointer to a class.
class JsonHelper {
 public:
  static std::string ToJson(const Value& object);
  template <class T>
  static std::string ToJson(const T& object) {
    return ToJson(Value::Of(object));
  }

  /// Members that name no field are skipped, and an `Object` gets its `EndInit`. Throws `FormatError`.
  static Value FromJson(const Type& type, std::string_view text);
  template <class T>
  static T FromJson(std::string_view text) {
    return FromJson(TypeOf<T>(), text).template As<T>();
  }

  template <class T>
  static T Clone(const T& original) {
    return FromJson<T>(ToJson(original));
  }

  static void Describe(TypeBuilder<JsonHelper>& type);
};

}  // namespace ObelModel
