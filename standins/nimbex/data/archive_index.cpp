#include "standins/nimbex/data/archive_index.h"

#include <algorithm>
#include <map>

#include "standins/nimbex/update/failure.h"

namespace StandIns::Update {

ArchiveIndex::ArchiveIndex(const Archive& archive) {
  std::map<std::string, Item> items{{"", {}}};
  for (size_t i = 0; i < archive.Entries().size(); ++i) {
    const Archive::Entry& entry = archive.Entries()[i];
    items[entry.Name] = {entry.Name, entry.IsFolder ? std::nullopt : std::optional(i), entry.Size, entry.PackedSize};
    // A zip need not list its folders.
    for (Path folder = Path(entry.Name).parent_path(); !folder.empty(); folder = folder.parent_path()) {
      items.try_emplace(folder, Item{folder});
    }
  }
  for (auto& [name, item] : items) _items.push_back(std::move(item));
}

uint32_t ArchiveIndex::IdOf(std::string_view name) const {
  if (name.ends_with('/')) name.remove_suffix(1);
  const auto found = std::ranges::lower_bound(_items, name, std::less(), &Item::Name);
  if (found == _items.end() || found->Name != name) throw Failure(Codes::UnknownId);
  return found - _items.begin();
}

const ArchiveIndex::Item& ArchiveIndex::At(uint64_t id) const {
  if (id >= _items.size()) throw Failure(Codes::UnknownId);
  return _items[id];
}

const ArchiveIndex::Item& ArchiveIndex::FileAt(uint64_t id) const {
  if (!At(id).Entry) throw Failure(Codes::UnknownId);
  return _items[id];
}

std::vector<uint32_t> ArchiveIndex::Below(uint64_t folderId, bool withSubfolders) const {
  if (At(folderId).Entry) throw Failure(Codes::UnknownId);
  const std::string prefix = folderId == 0 ? "" : _items[folderId].Name + "/";
  std::vector<uint32_t> ids;
  for (uint32_t id = folderId + 1; id < _items.size(); ++id) {
    const std::string& name = _items[id].Name;
    if (name.starts_with(prefix) && (withSubfolders || name.find('/', prefix.size()) == name.npos)) ids.push_back(id);
  }
  return ids;
}

}  // namespace StandIns::Update
