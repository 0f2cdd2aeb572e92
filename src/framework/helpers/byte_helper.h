#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"
#include "engine/core/errors.h"
#include "framework/model.h"

namespace ObelModel {

/// Bytes as text. A range that leaves the bytes throws `IndexOutOfRangeError`.
class ByteHelper {
 public:
  /// Two digits a byte, in upper case unless `format` is "x2".
  static std::string ToHex(uint8_t byte) { return ToHex(ByteView(&byte, 1)); }
  static std::string ToHex(ByteView bytes, std::string_view format = "X2");
  static std::string ToHex(ByteView bytes, int offset, int count) { return ToHex(Slice(bytes, offset, count)); }

  /// Malformed bytes become U+FFFD. UTF-8 is also the default encoding that `ToStr` reads.
  static std::string Utf8ToStr(ByteView bytes);
  static std::string Utf8ToStr(ByteView bytes, int index, int count) { return Utf8ToStr(Slice(bytes, index, count)); }
  static std::string ToStr(ByteView bytes) { return Utf8ToStr(bytes); }
  static std::string ToStr(ByteView bytes, int index, int count) { return Utf8ToStr(bytes, index, count); }

  /// Writes all bytes of `number`, the least significant first, or none of them.
  template <std::integral T>
  static void WriteTo(Bytes& bytes, int offset, T number) {
    Slice(bytes, offset, sizeof number);
    for (size_t i = 0; i < sizeof number; ++i) bytes[offset + i] = static_cast<uint8_t>(number >> 8 * i);
  }

 private:
  static ByteView Slice(ByteView bytes, int offset, int count);
};

}  // namespace ObelModel
