#pragma once

#include "engine/core/bytes.h"
#include "engine/core/errors.h"

namespace Engine {

/// The bytes are no script image that this client may load.
class BadImageError : public Error {
  using Error::Error;
};

/// Walks over a script image or the bytecode in it. Reading past the end throws `BadImageError`.
class ImageReader {
 public:
  explicit ImageReader(ByteView bytes) : _rest(bytes) {}

  ByteView Rest() const { return _rest; }

  ByteView Take(size_t size) {
    if (size > _rest.size()) throw BadImageError("The script image ends too early.");
    const ByteView taken = _rest.first(size);
    _rest = _rest.subspan(size);
    return taken;
  }

  /// Seven bits a byte, the most significant first; the top bit marks the last byte.
  size_t Number() {
    for (size_t number = 0; number <= MaxNumber;) {
      const uint8_t byte = Take(1)[0];
      number = number << 7 | (byte & 0x7F);
      if (byte & 0x80) return number;
    }
    throw BadImageError("The script image holds an impossible size.");
  }

 private:
  static constexpr size_t MaxNumber = UINT32_MAX;

  ByteView _rest;
};

}  // namespace Engine
