#pragma once

#include <memory>

#include "engine/core/bytes.h"
#include "engine/core/files.h"

struct evp_md_ctx_st;

namespace Engine {

/// A message digest that is fed piece by piece.
class Digest {
 public:
  enum class Algorithm { Md5, Sha1, Sha256 };

  explicit Digest(Algorithm algorithm);

  Digest& Add(ByteView bytes);
  /// Ends the computation; nothing can be added afterwards.
  Bytes Finish();

  static Bytes Of(Algorithm algorithm, ByteView bytes) { return Digest(algorithm).Add(bytes).Finish(); }
  /// Reads the file piece by piece, so that its size does not matter. Throws `IoError`.
  static Bytes OfFile(Algorithm algorithm, const Path& file);

 private:
  std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> _context;
};

}  // namespace Engine
