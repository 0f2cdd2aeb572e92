#pragma once

#include <string>
#include <string_view>

#include "engine/core/text.h"

namespace UbrelMobile {

/// The form in which configuration texts cross to native code: one byte a character, "?" for those beyond ASCII.
inline std::string ToAscii(std::string_view text) {
  std::string bytes;
  for (const char32_t character : Engine::DecodeUtf8(text))
    bytes += character < 0x80 ? static_cast<char>(character) : '?';
  return bytes;
}

}  // namespace UbrelMobile
