/*
 * Opens a zip file through libzip, checks its entries up front and unpacks them one at a time. The
 * constructor stores the entries in the zip's own order, so an index into `_entries` is also the
 * index that libzip expects. Data flows from `Read`, which checks the length, through the sink of
 * `Extract` into a file. `ExtractAll` settles a limit for each entry before it writes the first
 * one.
 */
#include "standins/nimbex/update/archive.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <utility>

#include "sdk/cloud/packs/pack_record.h"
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
  // Unix zips keep the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF, whose type 0xA000
  // is a link and is refused. A kind of 0 means that no type was stored, and passes.
  const mode_t kind = system == ZIP_OPSYS_UNIX ? (attributes >> 16) & S_IFMT : 0;
  const bool isPlain = kind == 0 || kind == S_IFREG || kind == S_IFDIR;
  if (!isPlain || !Engine::Files::Inside({}, facts.name)) throw Failure(Codes::UnsafeEntry);

  std::string name = facts.name;
  const bool isFolder = name.ends_with('/');
  if (isFolder) name.pop_back();
  return {std::move(name), isFolder, facts.size, facts.comp_size};
}

/// What the record and its signature may take, in bytes.
uint64_t OwnFileBound(std::string_view name) {
  constexpr uint64_t LongestSignature = 1 << 10;
  return name == Nimbex::PackRecord::FileName ? Nimbex::PackRecord::LongestText : LongestSignature;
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
  // At least one byte, because an entry of size 0 still needs a real read to expose data beyond
  // its stated size.
  Engine::Bytes piece(std::clamp<uint64_t>(remaining, 1, 256 << 10));
  while (const int64_t count = zip_fread(input.get(), piece.data(), piece.size())) {
    // A count of -1 also enters the loop and is caught here. The comparison with `remaining` must
    // precede the subtraction, which could otherwise wrap.
    if (count < 0 || std::cmp_greater(count, remaining)) throw Failure(Codes::BadArchive);
    remaining -= count;
    if (!sink(ByteView(piece).first(count))) return;
  }
  if (remaining != 0) throw Failure(Codes::BadArchive);
}

void Archive::Extract(size_t index, const Path& file, uint64_t bound, const Job& job) const {
  Descriptor output = Descriptor::Create(file);
  uint64_t written = 0;
  Read(index, [&](ByteView piece) {
    // `written` never passes `bound`, so the subtraction cannot wrap: with 90 of 100 bytes
    // written, a piece of 20 exceeds the 10 left and fails unwritten.
    if (piece.size() > bound - written) throw Failure(Codes::TooLarge);
    output.Write(piece);
    job.Report(written += piece.size(), _entries[index].Size);
    return true;
  });
  output.BeginFlush();
}

Nimbex::PackRecord Archive::ReadRecord() const {
  const auto isRecord = [](const Entry& entry) { return entry.Name == Nimbex::PackRecord::FileName; };
  const auto entry = std::ranges::find_if(_entries, isRecord);
  if (entry == _entries.end()) throw Failure(Codes::BadArchive);
  std::string text;
  Read(entry - _entries.begin(), [&](ByteView piece) {
    if (text.size() + piece.size() > Nimbex::PackRecord::LongestText) throw Failure(Codes::TooLarge);
    text += Engine::AsText(piece);
    return true;
  });
  try {
    return Nimbex::PackRecord::Parse(text);
  } catch (const Engine::FormatError&) {
    // Left as a `FormatError`, this would reach the client through `Attempt` as
    // `BadConfiguration`.
    throw Failure(Codes::BadArchive);
  }
}

void Archive::ExtractAll(const Path& folder, const Job& job) const {
  const Nimbex::PackRecord record = ReadRecord();
  std::vector<uint64_t> bounds;
  uint64_t total = 0;
  for (const Entry& entry : _entries) {
    const auto listed = record.Files.find(entry.Name);
    if (!entry.IsFolder && listed == record.Files.end() && !Nimbex::PackRecord::IsOwnFile(entry.Name)) {
      throw Failure(Codes::UnsafeEntry);
    }
    bounds.push_back(entry.IsFolder                 ? 0
                     : listed != record.Files.end() ? listed->second.Size
                                                    : OwnFileBound(entry.Name));
    if (__builtin_add_overflow(total, bounds.back(), &total)) throw Failure(Codes::TooLarge);
  }
  job.Report(0, total);
  RequireSpace(folder, total);

  uint64_t finished = 0;
  for (size_t i = 0; i < _entries.size(); ++i) {
    // `Descriptor::Create` makes the folders that a file needs, so an empty folder of the pack
    // does not appear.
    if (_entries[i].IsFolder) continue;
    Extract(i, folder / _entries[i].Name, bounds[i], job.Part(finished, total));
    // Progress moves on by the limit, not by the bytes written, to stay in step with `total`: with
    // limits of 100 and 300, 50 bytes into the second file reads as 150 of 400.
    finished += bounds[i];
  }
}

}  // namespace StandIns::Update
