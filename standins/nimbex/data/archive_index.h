#pragma once

#include "standins/nimbex/update/archive.h"

namespace StandIns::Update {

/// The files and folders of an archive, numbered in the order of their names. The root, named "", has the id 0.
class ArchiveIndex {
 public:
  struct Item {
    std::string Name;
    /// The archive's entry; nothing for a folder.
    std::optional<size_t> Entry;
    uint64_t Size = 0;
    uint64_t PackedSize = 0;
  };

  explicit ArchiveIndex(const Archive& archive);

  /// Each of these throws `Failure` when there is no such item, or it is of the other kind.
  uint32_t IdOf(std::string_view name) const;
  const Item& At(uint64_t id) const;
  const Item& FileAt(uint64_t id) const;
  std::vector<uint32_t> Below(uint64_t folderId, bool withSubfolders) const;

 private:
  std::vector<Item> _items;
};

}  // namespace StandIns::Update
