#include "framework/helpers/byte_helper.h"

#include "engine/core/text.h"

namespace ObelModel {

std::string ByteHelper::ToHex(ByteView bytes, std::string_view format) {
  std::string text;
  for (const uint8_t byte : bytes) text += FormatArgument(byte).Text(format);
  return text;
}

std::string ByteHelper::Utf8ToStr(ByteView bytes) { return EncodeUtf8(DecodeUtf8(AsText(bytes))); }

ByteView ByteHelper::Slice(ByteView bytes, int offset, int count) {
  if (offset < 0 || count < 0 || int64_t{offset} + count > std::ssize(bytes)) {
    throw IndexOutOfRangeError(Format("{0} bytes from {1} on are out of range.", count, offset));
  }
  return bytes.subspan(offset, count);
}

}  // namespace ObelModel
