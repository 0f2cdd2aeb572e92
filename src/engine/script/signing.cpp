/*
 * Signs and verifies content with Ed25519 through OpenSSL. The functions for whole files only
 * attach or split off the signature, and leave the cryptography to `SignatureOf` and
 * `IsSignature`. Keys and contexts sit in owning pointers, so a throw frees them too.
 */
#include "engine/script/signing.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

#include "engine/script/cipher.h"

namespace Engine::Signing {
namespace {

// Ed25519 signatures always have this length.
constexpr size_t SignatureSize = 64;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

void Check(bool succeeded) {
  if (!succeeded) throw CryptographicError("Signatures are not available.");
}

// OpenSSL's readers for private and public keys have the same signature, so the caller passes the
// one it needs.
Key ReadKey(decltype(&EVP_PKEY_new_raw_public_key) read, ByteView raw) {
  if (raw.size() != KeySize) throw CryptographicError("The signing key is not 32 bytes long.");
  Key key(read(EVP_PKEY_ED25519, nullptr, raw.data(), raw.size()), &EVP_PKEY_free);
  Check(key != nullptr);
  return key;
}

Context Begin(decltype(&EVP_DigestSignInit) begin, const Key& key) {
  Context context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  // The digest stays null because Ed25519 does its own hashing. The context keeps its own
  // reference to the key, so callers may pass a temporary.
  Check(context && begin(context.get(), nullptr, nullptr, nullptr, key.get()) == 1);
  return context;
}

}  // namespace

Bytes PublicKeyOf(ByteView privateKey) {
  Bytes publicKey(KeySize);
  size_t size = publicKey.size();
  const Key key = ReadKey(&EVP_PKEY_new_raw_private_key, privateKey);
  Check(EVP_PKEY_get_raw_public_key(key.get(), publicKey.data(), &size) == 1);
  return publicKey;
}

Bytes Sign(ByteView content, ByteView privateKey) {
  Bytes file(content.begin(), content.end());
  const Bytes signature = SignatureOf(content, privateKey);
  file.insert(file.end(), signature.begin(), signature.end());
  return file;
}

std::optional<ByteView> Verify(ByteView file, ByteView publicKey) {
  // A file shorter than a signature leaves one too short, which no key accepts.
  const ByteView content = file.first(file.size() - std::min(file.size(), SignatureSize));
  // A file of 100 bytes splits into 36 of content and 64 of signature.
  return IsSignature(content, file.subspan(content.size()), publicKey) ? std::optional(content) : std::nullopt;
}

Bytes SignatureOf(ByteView content, ByteView privateKey) {
  const Context context = Begin(&EVP_DigestSignInit, ReadKey(&EVP_PKEY_new_raw_private_key, privateKey));
  Bytes signature(SignatureSize);
  size_t size = SignatureSize;
  // Signs in a single call, as OpenSSL's Ed25519 does not take content in pieces.
  Check(EVP_DigestSign(context.get(), signature.data(), &size, content.data(), content.size()) == 1);
  return signature;
}

bool IsSignature(ByteView content, ByteView signature, ByteView publicKey) {
  const Context context = Begin(&EVP_DigestVerifyInit, ReadKey(&EVP_PKEY_new_raw_public_key, publicKey));
  // Only 1 means a match; OpenSSL reports a mismatch or an error with other values, and both give
  // false here. A key of the wrong size has already thrown above.
  return signature.size() == SignatureSize &&
         EVP_DigestVerify(context.get(), signature.data(), SignatureSize, content.data(), content.size()) == 1;
}

}  // namespace Engine::Signing
