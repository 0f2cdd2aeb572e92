#include "standins/nimbex/update/resource_store.h"

#include <fcntl.h>

#include <cstdlib>

#include "standins/nimbex/update/failure.h"

namespace StandIns::Update {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view LinkName = "current";

const Path& Made(const Path& folder) {
  fs::create_directories(folder);
  return folder;
}

/// The name is new each time, which is how the engine notices a switch.
Path MakeSetFolder(const Path& parent) {
  std::string name = parent / "set-XXXXXX";
  if (!mkdtemp(name.data())) throw Failure::OfSystem();
  return name;
}

}  // namespace

ResourceStore::ResourceStore(const Path& root) : _folder(root / "resources"), _lock(Made(_folder), O_RDONLY) {
  _lock.Lock();
  std::error_code noLink;
  const Path inUse = fs::read_symlink(_folder / LinkName, noLink).filename();
  for (const Path& item : std::vector<Path>(fs::directory_iterator(_folder), {})) {
    if (item.filename() != LinkName && item.filename() != inUse) fs::remove_all(item);
  }
}

void ResourceStore::Install(const Archive& pack, const Job& job) {
  Draft set(MakeSetFolder(_folder));
  pack.ExtractAll(set.Location(), job);

  // After a loss of power the link must not lead to files that never reached the disk.
  for (const auto& item : fs::recursive_directory_iterator(set.Location())) {
    job.ThrowIfStopped();
    Descriptor(item.path(), O_RDONLY).Flush();
  }
  Descriptor(set.Location(), O_RDONLY).Flush();

  Draft link(_folder / "next");
  fs::create_directory_symlink(set.Location().filename(), link.Location());
  link.MoveTo(_folder / LinkName);
  set.Keep();
  _lock.Flush();
}

}  // namespace StandIns::Update
