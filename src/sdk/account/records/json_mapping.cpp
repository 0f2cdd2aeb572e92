/*
 * Converts JSON scalars into the types that record properties have, accepting texts, flags and
 * numbers for one another, and throws FormatError where a value does not fit. The integer
 * overloads share ToInteger; the real ones share ToReal, which also serves flags. A property is
 * assigned only after its conversion succeeds, so a throw leaves its old value.
 */
#include "sdk/account/records/json_mapping.h"

#include <cmath>

#include "engine/core/text.h"

namespace Nimbex::Vesk::JsonKinds {
namespace {

template <class Number>
Number ParseNumber(const std::string& text) {
  if (const auto number = TryParse<Number>(text)) return *number;
  throw FormatError("A text of the JSON is not a number of the expected kind.");
}

template <class Integer>
Integer ToInteger(const Json& value) {
  if (value.IsText()) return ParseNumber<Integer>(value.AsText());
  if (value.IsBool()) return value.AsBool();
  // Integers that fit are taken here, because a large int64_t would lose digits on the way through
  // a double.
  if (value.IsSignedInteger() && std::in_range<Integer>(value.AsInteger()))
    return static_cast<Integer>(value.AsInteger());

  // The lowest value is a power of two, so unlike the highest it is exact as a double.
  constexpr auto Lowest = static_cast<double>(std::numeric_limits<Integer>::min());
  // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  const double rounded = std::nearbyint(value.AsNumber());
  // For int32_t, 2147483647.4 rounds to 2147483647 and passes, while 2147483648 equals -Lowest and
  // throws.
  if (rounded < Lowest || rounded >= -Lowest) throw FormatError("A number of the JSON is out of range.");
  return static_cast<Integer>(rounded);
}

double ToReal(const Json& value) {
  if (value.IsText()) return ParseNumber<double>(value.AsText());
  return value.IsBool() ? value.AsBool() : value.AsNumber();
}

}  // namespace

void Read(OptionalText& property, const Json& value) {
  if (value.IsNull()) {
    property.reset();
  } else if (value.IsBool()) {
    property = Format("{0}", value.AsBool());
  } else if (value.IsNumber()) {
    // Dump keeps every digit of an integer; a double could not beyond 2^53.
    property = value.IsInteger() ? value.Dump() : Format("{0}", value.AsNumber());
  } else {
    property = value.AsText();
  }
}

void Read(int32_t& property, const Json& value) { property = ToInteger<int32_t>(value); }
void Read(int64_t& property, const Json& value) { property = ToInteger<int64_t>(value); }
void Read(double& property, const Json& value) { property = ToReal(value); }
void Read(float& property, const Json& value) { property = static_cast<float>(ToReal(value)); }

void Read(bool& property, const Json& value) {
  if (!value.IsText()) {
    property = ToReal(value) != 0;
    return;
  }
  // So " True " is accepted, but the text "1" throws, although the number 1 gives true.
  const std::string word = ToLower(Trim(value.AsText()));
  if (word != "true" && word != "false") throw FormatError("A text of the JSON is neither True nor False.");
  property = word == "true";
}

// By way of its shortest text, so that 0.1f is not written with a double's digits.
Json Write(float property, JsonProp::Form) { return TryParse<double>(Format("{0}", property)).value_or(property); }

}  // namespace Nimbex::Vesk::JsonKinds
