#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/errors.h"

namespace Engine {

/// One argument of a composite format. Booleans read "True" and "False", enumerations their member's name.
class FormatArgument {
 public:
  FormatArgument(std::string_view text) : _value(std::string(text)) {}
  FormatArgument(const std::string& text) : _value(text) {}
  FormatArgument(const char* text) : _value(std::string(text ? text : "")) {}
  FormatArgument(const std::exception& error) : _value(ErrorText(error)) {}
  FormatArgument(std::same_as<bool> auto flag) : _value(std::string(flag ? "True" : "False")) {}
  FormatArgument(std::floating_point auto number) : _value(number) {}
  FormatArgument(std::signed_integral auto number) : _value(static_cast<int64_t>(number)) {}
  template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>)
  FormatArgument(T number) : _value(static_cast<uint64_t>(number)) {}
  template <class E>
    requires std::is_enum_v<E>
  FormatArgument(E member) : _value(EnumName(member)) {}
  template <class T>
    requires requires(const T& object) { object.ToString(); }
  FormatArgument(const T& object) : _value(std::string(object.ToString())) {}

  /// Numbers understand "F2", "D3", "X2", "x2" and digit pictures such as "0.0", "00" and "0.##".
  std::string Text(std::string_view style = {}) const;

 private:
  std::variant<std::string, int64_t, uint64_t, float, double> _value;
};

/// Replaces "{0}", "{1:F2}", ... by the arguments; "{{" and "}}" stand for braces. Throws `FormatError`.
std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
  return FormatList(format, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

/// Empty pieces count, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);
inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

/// The whole text as a decimal number that fits `T`; surrounding white space and a plus sign are allowed.
template <class T>
std::optional<T> TryParse(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

template <class T>
T Parse(std::string_view text) {
  if (const auto number = TryParse<T>(text)) return *number;
  throw FormatError(Format("\"{0}\" is not a number of the expected kind.", text));
}

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace Engine
