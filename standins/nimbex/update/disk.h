#pragma once

#include "engine/core/files.h"

namespace StandIns::Update {

using Engine::ByteView;
using Engine::Path;

/// An open file or folder. Every operation throws `Failure`.
class Descriptor {
 public:
  Descriptor(const Path& path, int flags);
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor();

  /// An empty file in place of any that is there, but never through a link. Missing folders are made.
  static Descriptor Create(const Path& file);

  void Write(ByteView bytes);
  /// Lets the disk start on what has been written, so that a later `Flush` has less to wait for.
  void BeginFlush();
  void Flush();
  /// Keeps others from locking the same file until this is closed; fails when another has done so.
  void Lock();

 private:
  int _number;
};

/// A file or folder under construction. Whatever is still at its path is removed with this object.
class Draft {
 public:
  explicit Draft(Path path) : _path(std::move(path)) {}
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;
  ~Draft();

  const Path& Location() const { return _path; }
  void Keep() { _path.clear(); }
  /// Replaces `destination` in one step.
  void MoveTo(const Path& destination);

 private:
  Path _path;
};

/// Fails as a full disk would, but before anything is written, unless the disk of `folder` has room for `size` bytes
/// and a margin besides: a tenth of them, and a mebibyte at least. The margin keeps the disk from being filled to the
/// brim by a download or a pack whose sizes are just right, and scales with them, so that a small pack still fits
/// where little room is left.
void RequireSpace(const Path& folder, uint64_t size);

}  // namespace StandIns::Update
