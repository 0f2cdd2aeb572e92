#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "standins/nimbex/update/disk.h"
#include "standins/nimbex/update/job.h"

struct zip;

namespace Nimbex {
struct PackRecord;
}

namespace StandIns::Update {

/// A zip file, for one thread at a time. One with a link, or with a name that leads out of the folder it is unpacked
/// to, does not open. Every operation throws `Failure`.
class Archive {
 public:
  struct Entry {
    /// Without the slash that marks a folder.
    std::string Name;
    bool IsFolder;
    uint64_t Size;
    uint64_t PackedSize;
  };

  /// `address` is a path, or "apk://<package>?assets/<name>" for one of the program's streaming files.
  explicit Archive(std::string_view address, const std::string& password = {});

  const Path& File() const { return _file; }
  const std::vector<Entry>& Entries() const { return _entries; }

  /// Hands an entry to `sink` piece by piece, for as long as that returns true. The entry's size and checksum are
  /// verified at its end.
  void Read(size_t index, const std::function<bool(ByteView)>& sink) const;
  /// Fails with `Codes::TooLarge` as soon as the entry has more than `bound` bytes, and removes nothing.
  void Extract(size_t index, const Path& file, uint64_t bound, const Job& job) const;
  /// Unpacks a resource pack, whose record bounds each of its files and the whole, while they are written. The disk
  /// must have room for the whole, with a margin. An entry that the record does not name is refused.
  void ExtractAll(const Path& folder, const Job& job) const;

 private:
  Nimbex::PackRecord ReadRecord() const;

  Path _file;
  std::unique_ptr<zip, void (*)(zip*)> _zip;
  std::vector<Entry> _entries;
};

}  // namespace StandIns::Update
