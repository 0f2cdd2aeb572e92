/*
 * Checks a downloaded program package against its signed record before it is accepted. The checks
 * build on each other: the signature covers the record, the record must describe the offered
 * version, and its size and hash must fit the file. The first mismatch throws.
 */
#include "launch/update/program_check.h"

#include "engine/core/digest.h"
#include "engine/core/text.h"
#include "engine/script/cipher.h"
#include "engine/script/signing.h"
#include "sdk/cloud/packs/pack_record.h"

namespace ObelModel {

using namespace Engine;

void ProgramCheck::Require(const Path& package, ByteView record, ByteView signature, ByteView publicKey,
                           std::string_view offered) {
  // Comes before parsing, so that only a record with a valid signature is read any further.
  if (!Signing::IsSignature(record, signature, publicKey)) {
    throw CryptographicError("The record of the program package does not bear the publisher's signature.");
  }

  Nimbex::PackRecord parsed;
  try {
    parsed = Nimbex::PackRecord::Parse(AsText(record));
  } catch (const FormatError& error) {
    throw ContentError(error.what());
  }
  const std::string version = Nimbex::VersionText(parsed.Version);
  // Exactly one file is required, which also makes `begin()` below valid.
  if (parsed.Kind != Nimbex::PackRecord::ProgramKind || version != offered || parsed.Files.size() != 1) {
    throw ContentError(Format("The record is of {0} {1} with {2} files, not of the offered program {3}.", parsed.Kind,
                              version, parsed.Files.size(), offered));
  }
  const Nimbex::PackRecord::File& named = parsed.Files.begin()->second;
  std::error_code missing;
  // If the size cannot be read, `missing` is set and the test fails without throwing. The file is
  // hashed only once its size matches.
  const bool isNamed = std::filesystem::file_size(package, missing) == named.Size && !missing &&
                       HexEncode(Digest::OfFile(Digest::Algorithm::Sha256, package)) == named.Sha256;
  if (!isNamed) throw ContentError(Format("{0} is not the package that the record names.", package.string()));
}

}  // namespace ObelModel
