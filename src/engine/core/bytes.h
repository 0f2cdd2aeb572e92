#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }
inline std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

/// Two lower-case digits a byte.
std::string HexEncode(ByteView bytes);
std::string Base64Encode(ByteView bytes);
/// White space is skipped; anything else that is not padded Base64 throws `FormatError`.
Bytes Base64Decode(std::string_view text);

}  // namespace Engine
