#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "engine/core/bytes.h"

namespace Nimbex {

using VersionNumber = std::array<uint16_t, 4>;

/// The list that the publisher signs for a resource pack: its kind, its version, and the size and SHA-256 of every
/// other file in it. A pack carries the record as "pack.list" and the Ed25519 signature over its bytes as "pack.sig".
/// Reading a record proves nothing; the updater uses it only to bound what it unpacks, and the client checks it.
///
/// A program package is signed the same way, by a record of kind "program" that names the package alone. Its record
/// and signature lie beside the package on the update site, named after the version, since the package cannot
/// carry them.
///
/// The record is text, one line for the kind and the version and one for each file: its digest, its size in bytes
/// and its path. Every start reads it, and lines read in a fraction of the time that a JSON document of 3,000
/// members takes.
struct PackRecord {
  static constexpr std::string_view FileName = "pack.list";
  static constexpr std::string_view SignatureFileName = "pack.sig";
  static constexpr std::string_view ResourcesKind = "resources";
  static constexpr std::string_view ProgramKind = "program";
  /// A record that is longer is refused unread, in bytes.
  static constexpr size_t LongestText = 16 << 20;

  struct File {
    uint64_t Size = 0;
    /// In lower-case hex.
    std::string Sha256;

    bool operator==(const File&) const = default;
  };

  /// Throws `FormatError` for a text that is no record, and for one that names a file outside its folder, or the
  /// record itself.
  static PackRecord Parse(std::string_view text);
  /// Throws `FormatError` for a name with a line break.
  std::string Dump() const;

  /// The names of the record of a program package and of its signature, below the folder of the update site.
  static std::string ProgramRecordName(const VersionNumber& version);
  static std::string ProgramSignatureName(const VersionNumber& version);

  /// Whether `name` is the record or its signature, which the record does not list.
  static bool IsOwnFile(std::string_view name) { return name == FileName || name == SignatureFileName; }
  /// Throws `FormatError` when the sizes add up past 64 bits.
  uint64_t TotalSize() const;

  std::string Kind{ResourcesKind};
  VersionNumber Version{};
  /// By their path below the pack's folder, with "/" between folders.
  std::map<std::string, File, std::less<>> Files;
};

/// Nothing for a text that is not four numbers from 0 to 65535 between dots.
std::optional<VersionNumber> ParseVersion(std::string_view text);
std::string VersionText(const VersionNumber& version);

}  // namespace Nimbex
