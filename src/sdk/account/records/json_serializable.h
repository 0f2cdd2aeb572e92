#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/reflection.h"
#include "sdk/account/bridge/texts.h"

namespace Nimbex::Vesk {

class JsonProp;

/// Base of the records that cross to and from the SDK as JSON. A record derives from `JsonRecord` and states its
/// keys in its `Describe`, with a `JsonMapping`.
class JsonSerializable {
 public:
  virtual ~JsonSerializable() = default;

  /// Sets the properties whose keys the object has, converting between the scalar kinds; a list that is already
  /// there stays. The first value that does not convert throws, and leaves those before it set.
  void Fill(const Json& json);
  void FillFromText(std::string_view json);

  /// The record by property names, and by the SDK's keys. Absent values are left out, and a record in a list is
  /// a string that holds its `ToString`.
  Json JsonDict() const;
  Json EngineJsonDict() const;
  std::string ToJsonString() const { return JsonDict().Dump(); }
  /// The form that the SDK takes.
  virtual std::string ToString() const { return EngineJsonDict().Dump(); }

  static void Describe(TypeBuilder<JsonSerializable>& type);

 protected:
  static std::vector<const JsonProp*> CollectProperties(const Type& recordType);

 private:
  friend class JsonInfo;

  virtual const std::vector<const JsonProp*>& MappedProperties() const = 0;
};

/// Makes `Self` a record that extends `Base`.
template <class Self, class Base = JsonSerializable>
class JsonRecord : public Base {
 public:
  using BaseRecord = Base;

  static std::shared_ptr<Self> FromText(std::string_view json) {
    auto record = std::make_shared<Self>();
    record->FillFromText(json);
    return record;
  }

 private:
  const std::vector<const JsonProp*>& MappedProperties() const override {
    static const auto properties = JsonSerializable::CollectProperties(TypeOf<Self>());
    return properties;
  }
};

/// A list may be absent, and so may each of its elements.
template <class Record>
using RecordList = std::optional<std::vector<std::shared_ptr<Record>>>;

/// One mapped property, as an attribute of its record's class.
class JsonProp : public Attribute {
 public:
  /// `JsonDict` or `EngineJsonDict`.
  using Form = Json (JsonSerializable::*)() const;

  /// The JSON key.
  std::string Name;
  std::string PropertyName;
  std::function<void(JsonSerializable& record, const Json& value)> Read;
  /// Null for an absent value.
  std::function<Json(const JsonSerializable& record, Form nested)> Write;
};

/// What the descriptions of the record classes say. Safe on any thread.
class JsonInfo {
 public:
  /// The record's own mapped properties, then those of its bases. They are collected once for each class.
  static const std::vector<const JsonProp*>& GetInfo(const JsonSerializable& target) {
    return target.MappedProperties();
  }
  /// A record of that class filled from `value`; null when the class is no record.
  static std::shared_ptr<JsonSerializable> InstantiateType(const Type& type, const Json& value);
};

}  // namespace Nimbex::Vesk
