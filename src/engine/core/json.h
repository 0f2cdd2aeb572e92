#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// A JSON value. Objects keep their members in order; reading a value as the wrong kind throws `FormatError`.
class Json {
 public:
  template <class T>
  struct Entry {
    std::string Key;
    T Value;

    bool operator==(const Entry&) const = default;
  };
  using Member = Entry<Json>;
  using Array = std::vector<Json>;
  using Object = std::vector<Member>;

  enum class Comments { Refuse, Allow };
  enum class Escape { Minimal, NonAscii };

  Json() = default;
  Json(std::nullptr_t) {}
  Json(std::same_as<bool> auto flag) : _value(flag) {}
  Json(std::signed_integral auto number) : _value(static_cast<int64_t>(number)) {}
  template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>)
  Json(T number) : _value(static_cast<uint64_t>(number)) {
    if (std::in_range<int64_t>(number)) _value = static_cast<int64_t>(number);
  }
  Json(double number) : _value(number) {}
  Json(std::string text) : _value(std::move(text)) {}
  Json(std::string_view text) : _value(std::string(text)) {}
  Json(const char* text) : _value(std::string(text)) {}
  Json(Array elements) : _value(std::move(elements)) {}
  Json(Object members) : _value(std::move(members)) {}

  /// Throws `FormatError` with the line and column, never with a piece of the text, which may be confidential.
  /// Nesting deeper than 128 levels is refused.
  static Json Parse(std::string_view text, Comments comments = Comments::Refuse);
  /// The compact text. Malformed UTF-8 is replaced by U+FFFD.
  std::string Dump(Escape escape = Escape::Minimal) const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
  bool IsBool() const { return std::holds_alternative<bool>(_value); }
  bool IsInteger() const { return std::holds_alternative<int64_t>(_value) || std::holds_alternative<uint64_t>(_value); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
  bool IsText() const { return std::holds_alternative<std::string>(_value); }
  bool IsArray() const { return std::holds_alternative<Array>(_value); }
  bool IsObject() const { return std::holds_alternative<Object>(_value); }
  /// An integer that `AsInteger` can return; the others are read with `AsUnsigned`.
  bool IsSignedInteger() const { return std::holds_alternative<int64_t>(_value); }

  bool AsBool() const;
  int64_t AsInteger() const;
  uint64_t AsUnsigned() const;
  double AsNumber() const;
  const std::string& AsText() const;
  const Array& AsArray() const;
  const Object& AsObject() const;

  /// The member, or null when there is none or this is no object.
  const Json* Find(std::string_view key) const;
  /// The member; throws `FormatError` when there is none.
  const Json& operator[](std::string_view key) const;
  /// Replaces or appends a member. A null value becomes an object first.
  Json& Set(std::string_view key, Json value);

  bool operator==(const Json& other) const;

 private:
  template <class T>
  const T& Expect(std::string_view kind) const;

  std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, Array, Object> _value;
};

}  // namespace Engine
