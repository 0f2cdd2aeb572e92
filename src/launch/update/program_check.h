#pragma once

#include "engine/core/files.h"

namespace ObelModel {

using Engine::ByteView;
using Engine::Path;

/// The client's own check of a downloaded program package, before anything of it reaches the installer: the update
/// site holds, beside the package, a record of kind "program" that the publisher has signed with the key of the
/// script image, and that names the package's version, size and SHA-256. The check holds whichever library has
/// downloaded the package, since it trusts nothing that the library says but the path.
class ProgramCheck {
 public:
  /// Throws `CryptographicError` for a record that does not bear the signature of `publicKey`, and `ContentError` for
  /// one of another kind or version than `offered`, or of another package.
  static void Require(const Path& package, ByteView record, ByteView signature, ByteView publicKey,
                      std::string_view offered);
};

}  // namespace ObelModel
