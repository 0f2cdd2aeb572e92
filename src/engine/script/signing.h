#pragma once

#include <optional>

#include "engine/core/bytes.h"

/// Ed25519 signatures. A signed file is its content followed by the signature. Keys are raw; one of a wrong size
/// throws `CryptographicError`.
namespace Engine::Signing {

constexpr size_t KeySize = 32;

/// Any `KeySize` random bytes are a private key.
Bytes PublicKeyOf(ByteView privateKey);

Bytes Sign(ByteView content, ByteView privateKey);
/// The content of a signed file, or nothing when the signature is not the key's.
std::optional<ByteView> Verify(ByteView file, ByteView publicKey);

}  // namespace Engine::Signing
