/*
 * Converts bytes to hex or Base64 text and Base64 text back to bytes, with OpenSSL doing the
 * Base64 work.
 */
#include "engine/core/bytes.h"

#include <openssl/evp.h>

#include "engine/core/errors.h"

namespace Engine {

std::string HexEncode(ByteView bytes) {
  constexpr std::string_view Digits = "0123456789abcdef";
  std::string text;
  for (const uint8_t byte : bytes) text += {Digits[byte >> 4], Digits[byte & 15]};
  return text;
}

std::string Base64Encode(ByteView bytes) {
  // Each started group of 3 bytes takes 4 characters, so 4 bytes need (4 + 2) / 3 * 4 = 8. The
  // library's closing zero lands on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  return text;
}

Bytes Base64Decode(std::string_view text) {
  std::string packed(text);
  std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

  // The library takes '=' for a zero wherever it stands, and drops some stray characters at the end.
  constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // Runs from the first character outside the alphabet to the end: "QQ==" gives "==", but "Q=Q="
  // gives "=Q=" and is refused.
  const std::string padding = packed.substr(std::min(packed.find_first_not_of(Alphabet), packed.size()));
  if (packed.size() % 4 != 0 || (!padding.empty() && padding != "=" && padding != "==")) {
    throw FormatError("The text is not valid Base64.");
  }
  Bytes bytes(packed.size() / 4 * 3);
  EVP_DecodeBlock(bytes.data(), AsBytes(packed).data(), static_cast<int>(packed.size()));
  // Padding was decoded as zero bytes: "QQ==" fills 3 bytes, of which 1 is kept.
  bytes.resize(bytes.size() - padding.size());
  return bytes;
}

}  // namespace Engine
