#pragma once

#include "engine/core/reflection.h"
#include "sdk/cloud/native/nimbex_data.h"

// Script code has no out-parameters. It gets what they would carry as the result, or nothing on a failure.

namespace UbrelMobile {

template <class Reader>
std::optional<Engine::Bytes> ReadForScript(Reader& reader, uint32_t fileId, uint64_t offset, uint32_t length) {
  Engine::Bytes bytes(length);
  if (!reader.Read(fileId, offset, bytes, length)) return std::nullopt;
  bytes.resize(length);
  return bytes;
}

}  // namespace UbrelMobile
