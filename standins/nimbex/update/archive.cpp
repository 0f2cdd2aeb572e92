#include "standins/nimbex/update/archive.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <utility>

#include "standins/nimbex/update/failure.h"

namespace StandIns::Update {
namespace {

/// On a computer the program package is the content folder.
Path Resolve(std::string_view address) {
  constexpr std::string_view Scheme = "apk://";
  constexpr std::string_view Assets = "?assets/";
  const size_t mark = address.rfind(Assets);
  if (!address.starts_with(Scheme) || mark == address.npos) return address;
  return Path(address.substr(Scheme.size(), mark - Scheme.size())) / "streaming" / address.substr(mark + Assets.size());
}

Archive::Entry ReadEntry(zip* archive, uint64_t index) {
  zip_stat_t facts;
  uint8_t system = 0;
  uint32_t attributes = 0;
  if (zip_stat_index(archive, index, 0, &facts) != 0 ||
      zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) {
    throw Failure(Codes::BadArchive);
  }
  const mode_t kind = system == ZIP_OPSYS_UNIX ? (attributes >> 16) & S_IFMT : 0;
  const bool isPlain = kind == 0 || kind == S_IFREG || kind == S_IFDIR;
  if (!isPlain || !Engine::Files::Inside({}, facts.name)) throw Failure(Codes::UnsafeEntry);

  std::string name = facts.name;
  const bool isFolder = name.ends_with('/');
  if (isFolder) name.pop_back();
  return {std::move(name), isFolder, facts.size, facts.comp_size};
}

}  // namespace

Archive::Archive(std::string_view address, const std::string& password)
    : _file(Resolve(address)), _zip(zip_open(_file.c_str(), ZIP_RDONLY, nullptr), &zip_discard) {
  if (!_zip) throw Failure(Codes::BadArchive);
  if (!password.empty()) zip_set_default_password(_zip.get(), password.c_str());
  for (int64_t i = 0, count = zip_get_num_entries(_zip.get(), 0); i < count; ++i) {
    _entries.push_back(ReadEntry(_zip.get(), i));
  }
}

void Archive::Read(size_t index, const std::function<bool(ByteView)>& sink) const {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> input(zip_fopen_index(_zip.get(), index, 0), &zip_fclose);
  if (!input) throw Failure(Codes::BadArchive);

  uint64_t remaining = _entries.at(index).Size;
  Engine::Bytes piece(std::clamp<uint64_t>(remaining, 1, 256 << 10));
  while (const int64_t count = zip_fread(input.get(), piece.data(), piece.size())) {
    if (count < 0 || std::cmp_greater(count, remaining)) throw Failure(Codes::BadArchive);
    remaining -= count;
    if (!sink(ByteView(piece).first(count))) return;
  }
  if (remaining != 0) throw Failure(Codes::BadArchive);
}

void Archive::Extract(size_t index, const Path& file, const Job& job) const {
  Descriptor output = Descriptor::Create(file);
  uint64_t written = 0;
  Read(index, [&](ByteView piece) {
    output.Write(piece);
    job.Report(written += piece.size(), _entries[index].Size);
    return true;
  });
  output.BeginFlush();
}

void Archive::ExtractAll(const Path& folder, const Job& job) const {
  uint64_t total = 0;
  for (const Entry& entry : _entries) {
    if (__builtin_add_overflow(total, entry.Size, &total)) throw Failure(Codes::BadArchive);
  }
  job.Report(0, total);
  RequireSpace(folder, total);

  uint64_t finished = 0;
  for (size_t i = 0; i < _entries.size(); ++i) {
    if (_entries[i].IsFolder) continue;
    Extract(i, folder / _entries[i].Name, job.Part(finished, total));
    finished += _entries[i].Size;
  }
}

}  // namespace StandIns::Update
