/*
 * Builds text from composite formats and holds the string and UTF-8 helpers. `FormatList` takes
 * each item apart and hands its style to `FormatArgument::Text`, which sends numbers on to
 * `NumberText`; there a style is either a digit picture or a letter with a digit count. An item or
 * style that cannot be read ends in a `FormatError`. The functions share no state, and `Trim`
 * returns a view into the text it was given.
 */
#include "engine/core/text.h"

#include <fmt/core.h>
#include <utf8proc.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int MaxStyleDigits = 99;

// Halves round away from zero, as people expect of a displayed figure.
std::string Fixed(long double number, int decimals) {
  const long double scale = std::pow(10.0L, decimals);
  const long double rounded = std::round(number * scale) / scale;
  // A small negative number rounds to -0, which would print a minus sign: -0.001 with two decimals
  // becomes 0.00.
  return fmt::format("{:.{}f}", rounded == 0 ? 0.0L : rounded, decimals);
}

// Neither sign nor decimals count as digits: -5 padded to three gives -005, and 3.5 padded to two
// gives 03.5.
std::string PadDigits(std::string number, size_t digits) {
  const size_t first = number.starts_with('-') ? 1 : 0;
  const size_t present = std::min(number.find('.'), number.size()) - first;
  if (present < digits) number.insert(first, digits - present, '0');
  return number;
}

std::string Picture(long double number, std::string_view picture) {
  const size_t point = std::min(picture.find('.'), picture.size());
  // Without a point, `point + 1` lies past the end and `substr` would throw, hence the clamp.
  const std::string_view fraction = picture.substr(std::min(point + 1, picture.size()));
  std::string text = Fixed(number, static_cast<int>(fraction.size()));
  // Each # lets one trailing zero go: under 0.## the number 2.5 goes from 2.50 to 2.5, and 3 from
  // 3.00 to a bare 3 once the point is dropped below.
  for (auto optional = std::ranges::count(fraction, '#'); optional > 0 && text.ends_with('0'); --optional) {
    text.pop_back();
  }
  if (text.ends_with('.')) text.pop_back();
  return PadDigits(text, std::ranges::count(picture.substr(0, point), '0'));
}

template <class Number>
std::string NumberText(Number number, std::string_view style) {
  if (style.empty()) return fmt::format("{}", number);
  if (style.size() <= MaxStyleDigits && style.find_first_not_of("0#.") == style.npos) return Picture(number, style);

  // A lone letter leaves nothing to parse, so `digits` is empty and the defaults below apply: F
  // means F2, while D and X pad nothing.
  const std::optional<int> digits = TryParse<int>(style.substr(1));
  if (style.size() == 1 || (digits && *digits >= 0 && *digits <= MaxStyleDigits)) {
    if (style[0] == 'F' || style[0] == 'f') return Fixed(number, digits.value_or(2));
    if constexpr (std::integral<Number>) {
      if (style[0] == 'D' || style[0] == 'd') return PadDigits(std::to_string(number), digits.value_or(0));
      if (style[0] == 'X') return PadDigits(fmt::format("{:X}", static_cast<uint64_t>(number)), digits.value_or(0));
      if (style[0] == 'x') return PadDigits(fmt::format("{:x}", static_cast<uint64_t>(number)), digits.value_or(0));
    }
  }
  throw FormatError(fmt::format("\"{}\" is not a format for this number.", style));
}

}  // namespace

std::string FormatArgument::Text(std::string_view style) const {
  return std::visit(
      [style]<class T>(const T& value) {
        if constexpr (std::same_as<T, std::string>) {
          return value;
        } else {
          return NumberText(value, style);
        }
      },
      _value);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string text;
  for (size_t at = 0; at < format.size(); ++at) {
    const char character = format[at];
    if (character != '{' && character != '}') {
      text += character;
    } else if (at + 1 < format.size() && format[at + 1] == character) {
      text += format[++at];
    } else {
      const size_t end = format.find('}', at);
      // A missing end or a stray closing brace gives an empty item, which is no index and throws
      // below, so `at = end` never sees `npos`. For {1:F2} the index is 1 and the style F2.
      const std::string_view item = end == format.npos || end == at ? "" : format.substr(at + 1, end - at - 1);
      const size_t colon = item.find(':');
      const std::optional<size_t> index = TryParse<size_t>(item.substr(0, colon));
      if (!index || *index >= arguments.size()) throw FormatError(fmt::format("\"{}\" is a wrong format.", format));
      text += arguments[*index].Text(colon == item.npos ? "" : item.substr(colon + 1));
      at = end;
    }
  }
  return text;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 without end, so it is ruled out first and the text
  // stays one piece.
  for (size_t end = 0; !separator.empty() && (end = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    if (&piece != pieces.data()) text += separator;
    text += piece;
  }
  return text;
}

// Inserted text is not searched again, and an empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view WhiteSpace = " \t\r\n\v\f";
  // In all-white text the first search gives `npos`, clamped to the size; the second then gives
  // `npos` too, and adding 1 wraps to 0, so the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
  return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& character : lower) {
    if (character >= 'A' && character <= 'Z') character = static_cast<char>(character - 'A' + 'a');
  }
  return lower;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    utf8proc_int32_t character = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const uint8_t*>(text.data()), std::ssize(text), &character);
    characters += length > 0 ? static_cast<char32_t>(character) : U'\uFFFD';
    // The length is negative for malformed input; moving on by one byte keeps the loop going and
    // retries from the next byte.
    text.remove_prefix(length > 0 ? length : 1);
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    std::array<uint8_t, 4> bytes{};
    const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
    text.append(bytes.begin(), bytes.begin() + length);
  }
  return text;
}

}  // namespace Engine
