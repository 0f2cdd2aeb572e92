#pragma once

#include <string>

#include "pack/secrets.h"

namespace Pack {

using namespace Engine;

/// Zips the files below `folder` with their record, signed with the secrets' signing key, as `version` of the
/// resources. The same files always give the same bytes. Links are refused, as the client would, and so are files
/// named as the record.
void WriteResourcePack(const Path& folder, const std::string& version, const Secrets& secrets, const Path& pack);

/// A program package or a resource pack that is to be offered to clients.
struct Release {
  enum class Kind { Program, Resources };

  Kind Of = Kind::Resources;
  Path File;
  /// Four numbers from 0 to 65535, between dots.
  std::string Version;
  bool IsForced = false;
  bool IsAudit = false;
};

/// Holds a resource release to the record that is signed into its pack, which clients hold it to: gives it the
/// record's version when it has none, and throws `FormatError` for a pack without a record, or whose record gives
/// another kind or version. With `secrets`, a record that does not bear their signature is refused as well.
void MatchRecord(Release& release, const Secrets* secrets);

/// Copies the release into the folder of an update site, and only then lists it in the manifest, in place of the last
/// one of its kind. A resource pack is published as it is, so a publisher's tool calls `MatchRecord` first. A program
/// package gets a record of its own beside it, signed with the secrets' signing key, since clients install only a
/// package that such a record names; without `secrets` it is refused with a `FormatError`.
void Publish(const Release& release, const Path& site, const Secrets* secrets = nullptr);

}  // namespace Pack
