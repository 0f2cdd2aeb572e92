#pragma once

#include <string>
#include <string_view>

#include "engine/core/bytes.h"
#include "framework/model.h"

namespace ObelModel {

/// The `Cipher` of the hot-update assembly under the build settings "aes_key", "aes_iv" and "aes_salt", which are read
/// on first use. An empty input or pass-phrase throws; nothing is logged.
class AESHelper {
 public:
  static Bytes AESEncrypt(ByteView plain);
  static Bytes AESDecrypt(ByteView encrypted);

  /// From UTF-8 text to Base64, and back.
  static std::string AESEncrypt(std::string_view text) { return Base64Encode(AESEncrypt(AsBytes(text))); }
  static std::string AESDecrypt(std::string_view base64) {
    return std::string(AsText(AESDecrypt(Base64Decode(base64))));
  }
};

}  // namespace ObelModel
