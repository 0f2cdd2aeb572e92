#pragma once

#include <optional>

#include "engine/core/bytes.h"

/// Ed25519 signatures. A signed file is its content followed by the signature. Keys are raw; one of a wrong size
/// throws `CryptographicError`.
namespace Engine::Signing {

constexpr size_t KeySize = 32;

/// Any `KeySize` random bytes are a private key.
Bytes PublicKeyOf(ByteView privateKey);

/// The content followed by its signature.
Bytes Sign(ByteView content, ByteView privateKey);
/// The content of a signed file, or nothing when the signature is not the key's.
std::optional<ByteView> Verify(ByteView file, ByteView publicKey);

/// The signature alone, for content that travels apart from it.
Bytes SignatureOf(ByteView content, ByteView privateKey);
/// Whether `signature` is the one of `publicKey` over `content`.
bool IsSignature(ByteView content, ByteView signature, ByteView publicKey);

}  // namespace Engine::Signing
