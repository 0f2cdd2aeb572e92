#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/entities/object.h"
#include "framework/events/attributes.h"
#include "framework/helpers/json_helper.h"

namespace ObelModel {

/// Base of the records of a configuration table.
class IConfig : public Reflected {
 public:
  int64_t ID = 0;

  static void Describe(TypeBuilder<IConfig>& type) { type.Base<Reflected>().Field("ID", &IConfig::ID); }
};

/// Marks a category class.
class ConfigAttribute : public BaseAttribute {};

/// A table of records of one class, whose text holds one JSON object a line.
class ACategory : public Object {
 public:
  virtual const Type& ConfigType() const = 0;

  /// Reads the text that `ConfigHelper::GetText` gives for the name of the record class.
  void BeginInit() override;
  /// Replaces the records. A bad line, or one that repeats an id, throws `FormatError`.
  void ReadRecords(std::string_view text);

  /// The first record; throws `InvalidOperationError` when there is none.
  std::shared_ptr<IConfig> GetOne() const;
  /// In the order of their lines.
  std::vector<std::shared_ptr<IConfig>> GetAll() const { return _records; }
  /// Null when no record has the id.
  std::shared_ptr<IConfig> TryGet(int id) const;

  static void Describe(TypeBuilder<ACategory>& type);

 private:
  std::vector<std::shared_ptr<IConfig>> _records;
  std::unordered_map<int64_t, std::shared_ptr<IConfig>> _dict;
};

/// The base to derive a category of `T` records from.
template <std::derived_from<IConfig> T>
class ACategoryOf : public ACategory {
 public:
  const Type& ConfigType() const override { return TypeOf<T>(); }
};

/// Where the configuration texts come from.
class ConfigHelper {
 public:
  /// The client ships no tables, so this is the empty text for every key.
  static std::string GetText(std::string_view /*key*/) { return {}; }
  /// The text asset "GlobalProto" in the reference table of the resource "KV".
  static std::string GetGlobal();

  template <class T>
  static T ToObject(std::string_view text) {
    return JsonHelper::FromJson<T>(text);
  }

  static void Describe(TypeBuilder<ConfigHelper>& type);
};

}  // namespace ObelModel
