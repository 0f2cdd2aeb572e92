#include "framework/helpers/string_helper.h"

#include <cmath>

namespace ObelModel {
namespace {

/// Numbers stay numbers, so that styles such as "F2" apply to them.
FormatArgument ToArgument(const Value& value) {
  if (value.Kind() == TypeKind::Integer) {
    return value.GetType().Shape().IsSigned ? FormatArgument(value.As<int64_t>()) : value.As<uint64_t>();
  }
  if (value.Kind() == TypeKind::Real) return value.Is<float>() ? FormatArgument(value.As<float>()) : value.As<double>();
  return value.ToString();
}

int ToChannelByte(float channel) { return Truncate(std::round(Clamp(channel, 0.0f, 1.0f) * 255)); }

}  // namespace

Bytes StringHelper::HexToBytes(std::string_view hexString) {
  if (hexString.size() % 2 != 0) {
    throw ArgumentError(Format("The binary key cannot have an odd number of digits: {0}", hexString));
  }
  Bytes bytes(hexString.size() / 2);
  const char* digits = hexString.data();
  for (uint8_t& byte : bytes) {
    if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) {
      throw FormatError("The text is not hexadecimal.");
    }
    digits += 2;
  }
  return bytes;
}

std::string StringHelper::Fmt(std::string_view text, const std::vector<Value>& args) {
  std::vector<FormatArgument> arguments;
  std::ranges::transform(args, std::back_inserter(arguments), &ToArgument);
  return FormatList(text, arguments);
}

std::string StringHelper::WithColor(const FormatArgument& content, std::string_view hex) {
  return Format("<color=#{0}>{1}</color>", hex, content);
}

std::string StringHelper::WithColor(const FormatArgument& content, Color color) {
  return WithColor(
      content, Format("{0:X2}{1:X2}{2:X2}", ToChannelByte(color.r), ToChannelByte(color.g), ToChannelByte(color.b)));
}

void StringHelper::Describe(TypeBuilder<StringHelper>& type) {
  type.Static("ToUtf8", &ToUtf8)
      .Static("ToBytes", &ToBytes)
      .Static("ToByteArray", &ToByteArray)
      .Static("HexToBytes", &HexToBytes)
      .Static("Fmt", &Fmt)
      .Static("WithColor", [](const Value& content, std::string_view hex) { return WithColor(content, hex); })
      .Static("WithColor", [](const Value& content, Color color) { return WithColor(content, color); })
      .Static("ListToString", &ListToString<Value>);
}

}  // namespace ObelModel
