/*
 * Computes MD5, SHA-1 and SHA-256 digests through an OpenSSL context that the object owns.
 * Construction starts the computation, `Add` feeds it and `Finish` ends it; any step the library
 * reports as failed throws.
 */
#include "engine/core/digest.h"

#include <openssl/evp.h>

#include <fstream>

#include "engine/core/errors.h"

namespace Engine {
namespace {

void Check(int result) {
  if (result != 1) throw InvalidOperationError("The digest cannot be computed.");
}

}  // namespace

Digest::Digest(Algorithm algorithm) : _context(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
  // Indexed by `Algorithm`, so both must keep the same order.
  const EVP_MD* const methods[] = {EVP_md5(), EVP_sha1(), EVP_sha256()};
  Check(EVP_DigestInit_ex(_context.get(), methods[static_cast<int>(algorithm)], nullptr));
}

Digest& Digest::Add(ByteView bytes) {
  Check(EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size()));
  return *this;
}

Bytes Digest::Finish() {
  // The length depends on the algorithm: 16 bytes for MD5, 32 for SHA-256.
  Bytes digest(EVP_MD_CTX_get_size(_context.get()));
  Check(EVP_DigestFinal_ex(_context.get(), digest.data(), nullptr));
  return digest;
}

Bytes Digest::OfFile(Algorithm algorithm, const Path& file) {
  Digest digest(algorithm);
  std::ifstream input(file, std::ios::binary);
  std::string block(256 << 10, '\0');
  while (input.read(block.data(), std::ssize(block)).gcount() > 0) digest.Add(AsBytes(block).first(input.gcount()));
  // The last, partly filled block sets the end-of-file flag but is still added, as its count is
  // above 0. A file that did not open never sets that flag and so throws here too.
  if (!input.eof()) throw IoError("Cannot read " + file.string() + ".");
  return digest.Finish();
}

}  // namespace Engine
