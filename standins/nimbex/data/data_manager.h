#pragma once

#include <deque>

#include "standins/nimbex/data/archive_index.h"
#include "standins/nimbex/data/downloader.h"

namespace StandIns::Update {

/// Opens one local zip file. It is its own reader, query object and downloader: the four share a handle and a last
/// error. Every operation throws `Failure`.
class DataManager {
 public:
  void Open(std::string_view configuration);
  void Close();

  const ArchiveIndex& Index() const { return Opened().Index; }
  /// Returns the count, which is less than the buffer's size only at the end of the file.
  size_t Read(uint32_t fileId, uint64_t offset, std::span<uint8_t> buffer) const;
  UbrelMobile::UBREL_PACKAGE_INFO PackageInfo() const;

  /// A walk gives the items of a folder one by one; its handle is never 0.
  uint32_t BeginWalk(uint32_t folderId);
  bool Advance(uint32_t walk, UbrelMobile::UBREL_FIND_FILE_INFO& item);
  bool EndWalk(uint32_t walk) { return _walks.erase(walk) > 0; }

  /// The file is already here, so its task reads it through and verifies it.
  uint32_t AddArchivedFile(uint32_t fileId, uint8_t priority);

  Downloader Downloads;
  uint32_t LastError = 0;

 private:
  struct Package {
    std::string Name;
    std::string Password;
    Archive Zip;
    ArchiveIndex Index{Zip};
  };

  const Package& Opened() const;

  std::unique_ptr<Package> _package;
  std::map<uint32_t, std::deque<uint32_t>> _walks;
  uint32_t _lastWalk = 0;
};

}  // namespace StandIns::Update
