#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/reflection.h"

namespace Engine {

/// Reads JSON into reflected types. A mistake throws `FormatError` with the place, such as "Configs[2].Trigger".
///
/// Vectors are lists of numbers (or one number for all components), colours "#RRGGBB[AA]" or lists, enumerations
/// names (joined by '|' for flags) or numbers, bytes Base64. A record is an object, a list of its stored fields, or,
/// when it has just one, that field's value. Behind a shared pointer, the member "type" picks a derived class.
class RecordReader {
 public:
  enum class UnknownFields { Refuse, Skip };

  explicit RecordReader(UnknownFields unknownFields = UnknownFields::Refuse) : _unknownFields(unknownFields) {}
  virtual ~RecordReader() = default;

  Value Read(const Json& json, const Type& type);
  /// Sets the fields that `json` names, in its order, then runs the `AfterLoad` hooks. `reserved` keys are passed over.
  void Fill(const Value& instance, const Json& json, std::initializer_list<std::string_view> reserved = {});

  /// Runs `work` one step deeper in the document, and gives what it throws that place.
  void At(std::string_view step, const std::function<void()>& work);

 protected:
  /// Reads a `Ref` or shared pointer to `target`. This form reads a record written in place.
  virtual Value ReadReference(const Json& json, const Type& target);
  /// The class of the model assembly that the member "type" names; it must be a `base`.
  static const Type& NamedType(const Json& json, const Type& base);

 private:
  void FillField(const Value& instance, const FieldInfo& field, const Json& json);
  Value ReadAny(const Json& json);
  Value ReadList(const Json& json, const Type& type);
  Value ReadMap(const Json& json, const Type& type);

  UnknownFields _unknownFields;
  std::string _place;
};

/// Writes a record's stored fields, and enumerations as numbers.
Json ToJson(const Value& value);

/// Gives `copy` the stored fields of `original`, which is of the same class. Records are copied deeply; each link
/// to a scene object, behaviour or asset goes through `relink`.
void CopyFields(const Value& original, const Value& copy, const std::function<Value(const Value&)>& relink);

}  // namespace Engine
