#pragma once

#include <string>

#include "engine/core/bytes.h"
#include "engine/core/errors.h"

namespace Engine {

/// A key of the wrong size, or a cipher text that does not decrypt.
class CryptographicError : public Error {
  using Error::Error;
};

/// The cipher of the shipped script files: AES-256 in CBC mode with PKCS#7 padding. Stored files depend on every
/// detail of it. Each call derives the key afresh and wipes it before it returns.
struct Cipher {
  /// Used as it stands, although it looks like Base64.
  std::string PassPhrase;
  /// Base64 of 16 bytes each; malformed Base64 throws `FormatError`.
  std::string Iv;
  std::string Salt;

  Bytes Encrypt(ByteView plain) const;
  Bytes Decrypt(ByteView encrypted) const;

  /// PBKDF1 with SHA-1 and 100 iterations, extended to 32 bytes by a second block with the counter prefix "1".
  Bytes DeriveKey() const;
};

}  // namespace Engine
