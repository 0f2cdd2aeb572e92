/*
 * Encrypts and decrypts whole buffers with a key derived from the pass phrase and salt. Both
 * directions share Transform, which throws on bad sizes or padding.
 */
#include "engine/script/cipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/digest.h"

namespace Engine {
namespace {

constexpr auto Sha1 = Digest::Algorithm::Sha1;
constexpr int Iterations = 100;
constexpr size_t KeySize = 32;
constexpr size_t BlockSize = 16;

enum class Direction { Decrypt, Encrypt };

/// Key material, wiped when it goes.
struct Secret {
  Bytes Data;

  ~Secret() { OPENSSL_cleanse(Data.data(), Data.size()); }
};

Bytes Transform(const Cipher& cipher, ByteView input, Direction direction) {
  const Bytes iv = Base64Decode(cipher.Iv);
  const Secret key{cipher.DeriveKey()};
  // OpenSSL takes a bare pointer and would read 16 bytes whatever the buffer's length.
  if (iv.size() != BlockSize) throw CryptographicError("The initialisation vector is not 16 bytes long.");
  if (!std::in_range<int>(input.size() + BlockSize)) throw CryptographicError("The input is too long.");

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes: 32 bytes of plain text become 48.
  Bytes output(input.size() + BlockSize);
  int bodySize = 0;
  int tailSize = 0;
  if (!context ||
      !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.Data.data(), iv.data(),
                         direction == Direction::Encrypt) ||
      !EVP_CipherUpdate(context.get(), output.data(), &bodySize, input.data(), static_cast<int>(input.size()))) {
    throw CryptographicError("The cipher is not available.");
  }
  // Encrypting writes the padded last block here; decrypting checks and removes the padding.
  if (!EVP_CipherFinal_ex(context.get(), output.data() + bodySize, &tailSize)) {
    throw CryptographicError("The cipher text has a wrong length or wrong padding.");
  }
  output.resize(bodySize + tailSize);
  return output;
}

}  // namespace

Bytes Cipher::Encrypt(ByteView plain) const { return Transform(*this, plain, Direction::Encrypt); }

Bytes Cipher::Decrypt(ByteView encrypted) const { return Transform(*this, encrypted, Direction::Decrypt); }

Bytes Cipher::DeriveKey() const {
  // This is the first iteration. The loop adds 98 more, for 2 to 99, and the hash into the first
  // block is the hundredth.
  Secret base{Digest(Sha1).Add(AsBytes(PassPhrase)).Add(Base64Decode(Salt)).Finish()};
  for (int iteration = 2; iteration < Iterations; ++iteration) {
    Secret next{Digest::Of(Sha1, base.Data)};
    // The swap leaves the old digest in the local, whose destructor wipes it.
    base.Data.swap(next.Data);
  }
  const Secret first{Digest::Of(Sha1, base.Data)};
  const Secret second{Digest(Sha1).Add(AsBytes("1")).Add(base.Data).Finish()};

  Bytes key(KeySize);
  // SHA-1 gives 20 bytes, so the second block supplies the remaining 12 of 32.
  std::copy_n(second.Data.begin(), KeySize - first.Data.size(), std::ranges::copy(first.Data, key.begin()).out);
  return key;
}

}  // namespace Engine
