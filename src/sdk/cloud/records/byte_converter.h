#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <string>

#include "engine/core/bytes.h"
#include "sdk/cloud/cloud.h"

/// Byte order and text forms of the binary records.
namespace Nimbex::ByteConverter {

/// Converts between the host's byte order and big-endian.
template <std::integral T>
constexpr T ReverseEndian(T number) {
  if constexpr (std::endian::native == std::endian::big) return number;
  auto bytes = std::bit_cast<std::array<uint8_t, sizeof(T)>>(number);
  std::ranges::reverse(bytes);
  return std::bit_cast<T>(bytes);
}

Bytes String2Bytes(std::string_view text);
/// Decodes UTF-8 up to the first NUL. The byte 0x14 and the one after it stand for the characters of those numbers.
std::string Bytes2String(ByteView bytes);
Bytes& ReverseBytes(Bytes& bytes);
/// False for the characters U+0080 to U+00FF.
constexpr bool IsCharValidate(char32_t character) { return (character & ~char32_t{0x7F}) != 0x80; }

}  // namespace Nimbex::ByteConverter
