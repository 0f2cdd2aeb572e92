#include "pack/update_site.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/core/digest.h"
#include "engine/core/json.h"
#include "engine/core/text.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;

std::set<Path> FilesBelow(const Path& folder) {
  std::set<Path> files;
  for (const fs::directory_entry& item : fs::recursive_directory_iterator(folder)) {
    if (item.is_symlink() || !(item.is_directory() || item.is_regular_file())) {
      throw IoError(Format("{0} is neither a file nor a folder.", item.path().string()));
    }
    if (item.is_regular_file()) files.insert(item.path());
  }
  if (files.empty()) throw IoError(Format("{0} holds no files.", folder.string()));
  return files;
}

bool AddFile(zip_t* archive, const Path& file, const Path& name) {
  zip_source_t* source = zip_source_file(archive, file.c_str(), 0, 0);
  const int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) {
    zip_source_free(source);
    return false;
  }
  constexpr uint16_t FirstDayOf1980 = 1 << 5 | 1;
  constexpr uint32_t PlainFile = 0100644u << 16;
  return zip_file_set_dostime(archive, index, 0, FirstDayOf1980, 0) == 0 &&
         zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, PlainFile) == 0;
}

std::string Sha256Of(const Path& file) {
  Digest digest(Digest::Algorithm::Sha256);
  std::ifstream input(file, std::ios::binary);
  std::string block(1 << 16, '\0');
  while (input.read(block.data(), std::ssize(block)).gcount() > 0) digest.Add(AsBytes(block).first(input.gcount()));
  if (!input.eof()) throw IoError(Format("Cannot read {0}.", file.string()));
  return HexEncode(digest.Finish());
}

void RequireVersion(const std::string& version) {
  const std::vector<std::string> pieces = Split(version, ".");
  const auto isNumber = [](const std::string& piece) { return TryParse<uint16_t>(piece).has_value(); };
  if (pieces.size() != 4 || !std::ranges::all_of(pieces, isNumber)) {
    throw FormatError(Format("\"{0}\" is not a version such as 1.0.0.2.", version));
  }
}

}  // namespace

void WriteResourcePack(const Path& folder, const Path& pack) {
  const std::set<Path> files = FilesBelow(folder);
  fs::create_directories(fs::absolute(pack).parent_path());
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(pack.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                         &zip_discard);
  if (!archive) throw IoError(Format("Cannot write {0}.", pack.string()));

  const auto add = [&](const Path& file) { return AddFile(archive.get(), file, file.lexically_relative(folder)); };
  if (!std::ranges::all_of(files, add) || zip_close(archive.get()) != 0) {
    throw IoError(Format("Cannot write {0}: {1}", pack.string(), zip_strerror(archive.get())));
  }
  std::ignore = archive.release();  // Closing has freed it.
}

void Publish(const Release& release, const Path& site) {
  RequireVersion(release.Version);
  const Path manifestFile = site / "manifest.json";
  Json manifest = fs::exists(manifestFile) ? Json::Parse(Files::ReadText(manifestFile)) : Json();

  const bool isProgram = release.Of == Release::Kind::Program;
  const std::string name = Format(isProgram ? "obel-{0}.apk" : "resources-{0}.zip", release.Version);
  const Path draft = site / (name + ".tmp");
  fs::create_directories(site);
  fs::copy_file(release.File, draft, fs::copy_options::overwrite_existing);
  fs::rename(draft, site / name);

  const Json::Object entry = {{"version", release.Version},         {"forced", release.IsForced},
                              {"audit", release.IsAudit},           {"file", name},
                              {"size", fs::file_size(site / name)}, {"sha256", Sha256Of(site / name)}};
  Files::Write(manifestFile, manifest.Set(isProgram ? "program" : "resources", entry).Dump());
}

}  // namespace Pack
