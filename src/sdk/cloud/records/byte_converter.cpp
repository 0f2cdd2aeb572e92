/*
 * Turns text into raw bytes and back for the binary records, and reverses byte buffers in place.
 */
#include "sdk/cloud/records/byte_converter.h"

#include "engine/core/text.h"

namespace Nimbex::ByteConverter {

Bytes String2Bytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string Bytes2String(ByteView bytes) {
  constexpr char PairMark = 0x14;
  std::string_view rest = AsText(bytes);
  rest = rest.substr(0, rest.find('\0'));

  std::u32string characters;
  // The bytes 41 14 E9 become 'A', U+0014 and U+00E9: the mark is kept and the byte after it is
  // taken as a number. A mark that ends the text is left to the final decode.
  for (size_t mark = rest.find(PairMark); mark != rest.npos && mark + 1 < rest.size(); mark = rest.find(PairMark)) {
    characters += DecodeUtf8(rest.substr(0, mark + 1));
    characters += static_cast<uint8_t>(rest[mark + 1]);
    rest.remove_prefix(mark + 2);
  }
  return EncodeUtf8(characters + DecodeUtf8(rest));
}

Bytes& ReverseBytes(Bytes& bytes) {
  std::ranges::reverse(bytes);
  return bytes;
}

}  // namespace Nimbex::ByteConverter
