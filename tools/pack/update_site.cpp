/*
 * Writes signed resource packs, checks them against their records, and publishes releases on an
 * update site. WriteResourcePack lists each file with size and digest in a record, signs that
 * text, and zips record, signature and files. MatchRecord reads the first two back and compares
 * them with a release. Publish copies the package to the site, signs a record beside it if it is a
 * program, and enters it in the manifest last.
 */
#include "pack/update_site.h"

#include <zip.h>

#include <algorithm>
#include <functional>
#include <set>

#include "engine/core/digest.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/script/signing.h"
#include "sdk/cloud/packs/pack_record.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;

// The set sorts the paths, since a directory walk has no fixed order and the order of the entries
// would otherwise change the bytes of the pack.
std::set<Path> FilesBelow(const Path& folder) {
  std::set<Path> files;
  for (const fs::directory_entry& item : fs::recursive_directory_iterator(folder)) {
    // The other two tests follow links, so a link to a file would pass them; is_symlink catches
    // it. Pipes, sockets and devices fail the second half.
    if (item.is_symlink() || !(item.is_directory() || item.is_regular_file())) {
      throw IoError(Format("{0} is neither a file nor a folder.", item.path().string()));
    }
    if (item.is_regular_file()) files.insert(item.path());
  }
  // Folders do not count, so a tree of empty folders is refused as well.
  if (files.empty()) throw IoError(Format("{0} holds no files.", folder.string()));
  return files;
}

bool AddEntry(zip_t* archive, zip_source_t* source, const Path& name) {
  const int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) {
    // A source that was added belongs to the archive, but after a failure it is still the caller's
    // to free. Freeing a null source does nothing.
    zip_source_free(source);
    return false;
  }
  // A DOS date holds the years since 1980 from bit 9, the month from bit 5 and the day below: 0, 1
  // and 1 give 33. One fixed date keeps file times out of the bytes.
  constexpr uint16_t FirstDayOf1980 = 1 << 5 | 1;
  // The upper 16 bits hold the Unix mode, here a regular file with rw-r--r--, so the permissions
  // of the source do not change the pack.
  constexpr uint32_t PlainFile = 0100644u << 16;
  return zip_file_set_dostime(archive, index, 0, FirstDayOf1980, 0) == 0 &&
         zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, PlainFile) == 0;
}

std::string Sha256Of(const Path& file) { return HexEncode(Digest::OfFile(Digest::Algorithm::Sha256, file)); }

Nimbex::VersionNumber RequireVersion(const std::string& version) {
  if (auto number = Nimbex::ParseVersion(version)) return *number;
  throw FormatError(Format("\"{0}\" is not a version such as 1.0.0.2.", version));
}

/// A file of the archive that is no longer than `longest` bytes.
std::string ReadEntry(zip_t* archive, std::string_view name, uint64_t longest) {
  zip_stat_t status;
  zip_stat_init(&status);
  const std::string entry(name);
  // The flags in valid tell which fields were filled in, so size may be read only when its flag is
  // set.
  if (zip_stat(archive, entry.c_str(), 0, &status) != 0 || !(status.valid & ZIP_STAT_SIZE)) {
    throw FormatError(Format("The pack holds no {0}.", name));
  }
  // The size comes from the archive itself, so it is checked before that much memory is allocated.
  if (status.size > longest) throw FormatError(Format("The {0} of the pack is too long.", name));
  std::string text(status.size, '\0');
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(archive, entry.c_str(), 0), &zip_fclose);
  // A short read and the error value -1 both differ from the expected length, so one comparison
  // covers the two.
  if (!file || zip_fread(file.get(), text.data(), text.size()) != static_cast<int64_t>(text.size())) {
    throw FormatError(Format("The {0} of the pack cannot be read.", name));
  }
  return text;
}

}  // namespace

void MatchRecord(Release& release, const Secrets* secrets) {
  // zip_discard closes the archive without writing to it, on every way out of the function.
  const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(release.File.c_str(), ZIP_RDONLY, nullptr),
                                                               &zip_discard);
  if (!archive) throw FormatError(Format("{0} is no resource pack.", release.File.string()));
  constexpr uint64_t LongestSignature = 1 << 10;
  const std::string text = ReadEntry(archive.get(), Nimbex::PackRecord::FileName, Nimbex::PackRecord::LongestText);
  const std::string signature = ReadEntry(archive.get(), Nimbex::PackRecord::SignatureFileName, LongestSignature);
  // The signature covers the raw text, so it is checked before anything in that text is parsed.
  // Without secrets this step is skipped.
  if (secrets &&
      !Signing::IsSignature(AsBytes(text), AsBytes(signature), Signing::PublicKeyOf(secrets->SigningKey()))) {
    throw FormatError(Format("{0} is not signed with the signing key of the secrets.", release.File.string()));
  }

  const Nimbex::PackRecord record = Nimbex::PackRecord::Parse(text);
  const std::string version = Nimbex::VersionText(record.Version);
  // The version is filled in before the kind is checked, so a release that is then refused may
  // come back with it set.
  if (release.Version.empty()) release.Version = version;
  // Versions are compared as numbers, not as text. A wrong kind ends the test early, so a
  // malformed version reports its own error only for a resource pack.
  if (record.Kind != Nimbex::PackRecord::ResourcesKind || RequireVersion(release.Version) != record.Version) {
    throw FormatError(Format("{0} is signed as {1} {2}, not as resources {3}; clients would refuse it.",
                             release.File.string(), record.Kind, version, release.Version));
  }
}

void WriteResourcePack(const Path& folder, const std::string& version, const Secrets& secrets, const Path& pack) {
  const std::set<Path> files = FilesBelow(folder);
  Nimbex::PackRecord record{.Version = RequireVersion(version)};
  // All names, sizes and digests are gathered before the pack is opened, so a refused folder
  // leaves an existing pack alone.
  for (const Path& file : files) {
    // Names are relative and use forward slashes: "from/art/fish.svg" is recorded as
    // "art/fish.svg".
    const std::string name = file.lexically_relative(folder).generic_string();
    if (Nimbex::PackRecord::IsOwnFile(name)) throw IoError(Format("{0} has the name of the record.", file.string()));
    record.Files[name] = {fs::file_size(file), Sha256Of(file)};
  }
  const std::string text = record.Dump();
  const Bytes signature = Signing::SignatureOf(AsBytes(text), secrets.SigningKey());

  // A bare name such as "pack.zip" has an empty parent path, so the path is made absolute first.
  fs::create_directories(fs::absolute(pack).parent_path());
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(pack.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                         &zip_discard);
  if (!archive) throw IoError(Format("Cannot write {0}.", pack.string()));

  const auto add = [&](const Path& file) {
    return AddEntry(archive.get(), zip_source_file(archive.get(), file.c_str(), 0, 0), file.lexically_relative(folder));
  };
  const auto addText = [&](std::string_view name, ByteView bytes) {
    // The source only points to the bytes, and zip_close reads them, so text and signature must
    // live until then. The final 0 keeps libzip from freeing them.
    return AddEntry(archive.get(), zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0), Path(name));
  };
  const bool isAdded = addText(Nimbex::PackRecord::FileName, AsBytes(text)) &&
                       addText(Nimbex::PackRecord::SignatureFileName, signature) && std::ranges::all_of(files, add);
  // When zip_close fails the archive stays open, so its error text can still be read and the
  // deleter still has to discard it.
  if (!isAdded || zip_close(archive.get()) != 0) {
    throw IoError(Format("Cannot write {0}: {1}", pack.string(), zip_strerror(archive.get())));
  }
  std::ignore = archive.release();  // Closing has freed it.
}

void Publish(const Release& release, const Path& site, const Secrets* secrets) {
  // Comes first because the version becomes part of file names: "../1.0" must fail before a path
  // is built from it.
  const Nimbex::VersionNumber version = RequireVersion(release.Version);
  const bool isProgram = release.Of == Release::Kind::Program;
  if (isProgram && !secrets) throw FormatError("A program package is published only with the secrets that sign it.");
  const Path manifestFile = site / "manifest.json";
  // Read before any file is placed, so a manifest that cannot be parsed stops the release early.
  // The entry of the other kind is carried over.
  Json manifest = fs::exists(manifestFile) ? Json::Parse(Files::ReadText(manifestFile)) : Json();

  const std::string name = Format(isProgram ? "obel-{0}.apk" : "resources-{0}.zip", release.Version);
  fs::create_directories(site);
  const auto place = [&](const std::string& file, const std::function<void(const Path&)>& write) {
    const Path draft = site / (file + ".tmp");
    write(draft);
    // Draft and target share a folder, so the rename replaces the target in one step and a reader
    // does not meet a half-written file.
    fs::rename(draft, site / file);
  };
  // A draft left by an interrupted run would make the copy fail without overwrite_existing.
  place(name, [&](const Path& draft) { fs::copy_file(release.File, draft, fs::copy_options::overwrite_existing); });

  if (isProgram) {
    Nimbex::PackRecord record{.Kind = std::string(Nimbex::PackRecord::ProgramKind), .Version = version};
    // Size and digest are taken from the copy on the site and under its name there, so the record
    // describes the file that clients download.
    record.Files[name] = {fs::file_size(site / name), Sha256Of(site / name)};
    const std::string text = record.Dump();
    const Bytes signature = Signing::SignatureOf(AsBytes(text), secrets->SigningKey());
    place(Nimbex::PackRecord::ProgramRecordName(version), [&](const Path& draft) { Files::Write(draft, text); });
    place(Nimbex::PackRecord::ProgramSignatureName(version),
          [&](const Path& draft) { Files::Write(draft, signature); });
  }

  const Json::Object entry = {{"version", release.Version},         {"forced", release.IsForced},
                              {"audit", release.IsAudit},           {"file", name},
                              {"size", fs::file_size(site / name)}, {"sha256", Sha256Of(site / name)}};
  // Replaces the entry of this kind and keeps the other. By now each file that the entry depends
  // on is in place.
  Files::Write(manifestFile, manifest.Set(isProgram ? "program" : "resources", entry).Dump());
}

}  // namespace Pack
