#include "engine/core/json.h"

#include <nlohmann/json.hpp>

#include "engine/core/text.h"

namespace Engine {
namespace {

using Document = nlohmann::ordered_json;

constexpr int MaxDepth = 128;

Json FromDocument(const Document& document) {
  if (document.is_boolean()) return document.get<bool>();
  // Must come before the signed test, which is also true for unsigned numbers. The constructor
  // then stores 5 as `int64_t` and keeps `uint64_t` for what does not fit.
  if (document.is_number_unsigned()) return document.get<uint64_t>();
  if (document.is_number_integer()) return document.get<int64_t>();
  if (document.is_number_float()) return document.get<double>();
  if (document.is_string()) return document.get<std::string>();
  if (document.is_array()) {
    Json::Array elements;
    for (const Document& element : document) elements.push_back(FromDocument(element));
    return elements;
  }
  if (document.is_object()) {
    Json::Object members;
    for (const auto& member : document.items()) members.push_back({member.key(), FromDocument(member.value())});
    return members;
  }
  return {};
}

Document ToDocument(const Json& json) {
  if (json.IsBool()) return json.AsBool();
  if (json.IsSignedInteger()) return json.AsInteger();
  if (json.IsInteger()) return json.AsUnsigned();
  if (json.IsNumber()) return json.AsNumber();
  if (json.IsText()) return json.AsText();
  // Stays null when neither branch below applies.
  Document document;
  if (json.IsArray()) {
    document = Document::array();
    for (const Json& element : json.AsArray()) document.push_back(ToDocument(element));
  } else if (json.IsObject()) {
    document = Document::object();
    // Of members with the same key the last value wins, since the assignment finds the one already
    // there.
    for (const auto& [key, value] : json.AsObject()) document[key] = ToDocument(value);
  }
  return document;
}

}  // namespace

Json Json::Parse(std::string_view text, Comments comments) {
  // Throws while the document is still being built, so the recursion of `FromDocument` never meets
  // a deeper one.
  const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
    if (depth > MaxDepth) throw FormatError("The JSON is nested too deeply.");
    return true;
  };
  try {
    return FromDocument(Document::parse(text, limitDepth, true, comments == Comments::Allow));
  } catch (const Document::parse_error& error) {
    const std::string_view before = text.substr(0, std::max<size_t>(error.byte, 1) - 1);
    throw FormatError(Format("The JSON is malformed at line {0}, column {1}.", std::ranges::count(before, '\n') + 1,
                             before.size() - (before.rfind('\n') + 1) + 1));
  } catch (const Document::out_of_range&) {
    // Such as 1e999. A whole number too large for `uint64_t` does not come here, as the library
    // reads it as a floating-point one.
    throw FormatError("The JSON holds a number that is too large.");
  }
}

std::string Json::Dump(Escape escape) const {
  // An indent of -1 puts everything on one line. NaN and the infinities are written as null.
  return ToDocument(*this).dump(-1, ' ', escape == Escape::NonAscii, Document::error_handler_t::replace);
}

template <class T>
const T& Json::Expect(std::string_view kind) const {
  if (const T* value = std::get_if<T>(&_value)) return *value;
  throw FormatError(Format("Expected {0}.", kind));
}

bool Json::AsBool() const { return Expect<bool>("true or false"); }
int64_t Json::AsInteger() const { return Expect<int64_t>("a whole number"); }
const std::string& Json::AsText() const { return Expect<std::string>("a text"); }
const Json::Array& Json::AsArray() const { return Expect<Array>("a list"); }
const Json::Object& Json::AsObject() const { return Expect<Object>("an object"); }

uint64_t Json::AsUnsigned() const {
  // Numbers that fit are held as signed, so these are looked at first. A negative one falls
  // through to `Expect`, which throws.
  if (IsSignedInteger() && AsInteger() >= 0) return AsInteger();
  return Expect<uint64_t>("a whole number that is not negative");
}

double Json::AsNumber() const {
  if (IsSignedInteger()) return static_cast<double>(AsInteger());
  // Integers beyond 2^53 may be rounded.
  return IsInteger() ? static_cast<double>(AsUnsigned()) : Expect<double>("a number");
}

const Json* Json::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  const auto member = std::ranges::find(AsObject(), key, &Member::Key);
  return member != AsObject().end() ? &member->Value : nullptr;
}

const Json& Json::operator[](std::string_view key) const {
  if (const Json* member = Find(key)) return *member;
  throw FormatError(Format("Expected an object with the member \"{0}\".", key));
}

Json& Json::Set(std::string_view key, Json value) {
  if (IsNull()) _value = Object();
  // Throws for a value that is neither null nor an object. Dropping the const is allowed because
  // `Set` itself runs on a non-const value.
  auto& members = const_cast<Object&>(AsObject());
  if (const auto member = std::ranges::find(members, key, &Member::Key); member != members.end()) {
    member->Value = std::move(value);
  } else {
    members.push_back({std::string(key), std::move(value)});
  }
  return *this;
}

// Kind and order count: 1 differs from 1.0, and so do two objects with the same members in another
// order.
bool Json::operator==(const Json& other) const { return _value == other._value; }

}  // namespace Engine
