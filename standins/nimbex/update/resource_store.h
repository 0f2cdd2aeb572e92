#pragma once

#include "standins/nimbex/update/archive.h"

namespace StandIns::Update {

/// The folder of the installed resources. Each set of resources has a folder of its own there, and the link "current"
/// leads to the one in use. Only that link is ever replaced, so whenever the process ends it leads to a whole set.
class ResourceStore {
 public:
  /// Locks "resources" below `root` and clears away all but the set in use. A set that is replaced stays until then,
  /// because the client may still be reading from it.
  explicit ResourceStore(const Path& root);

  /// Where a pack waits to be installed.
  Path DownloadFile() const { return _folder / "download.zip"; }
  /// Makes the files of `pack` the set in use.
  void Install(const Archive& pack, const Job& job);

 private:
  Path _folder;
  Descriptor _lock;
};

}  // namespace StandIns::Update
