/*
 * Wraps the system's file calls so that open files close and unfinished drafts vanish when their
 * objects end, and failures carry the system's error number.
 */
#include "standins/nimbex/update/disk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "standins/nimbex/update/failure.h"

namespace StandIns::Update {

namespace fs = std::filesystem;

Descriptor::Descriptor(const Path& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
  if (_number < 0) throw Failure::OfSystem();
}

Descriptor::~Descriptor() { close(_number); }

Descriptor Descriptor::Create(const Path& file) {
  // A bare name such as "a.zip" has an empty parent, which cannot be created, so the path is made
  // absolute first.
  fs::create_directories(fs::absolute(file).parent_path());
  return {file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW};
}

void Descriptor::Write(ByteView bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(_number, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) throw Failure::OfSystem();
    if (count > 0) bytes = bytes.subspan(count);
  }
}

void Descriptor::BeginFlush() { sync_file_range(_number, 0, 0, SYNC_FILE_RANGE_WRITE); }

void Descriptor::Flush() {
  if (fsync(_number) != 0) throw Failure::OfSystem();
}

void Descriptor::Lock() {
  if (flock(_number, LOCK_EX | LOCK_NB) != 0) throw Failure::OfSystem();
}

Draft::~Draft() {
  std::error_code ignored;
  if (!_path.empty()) fs::remove_all(_path, ignored);
}

void Draft::MoveTo(const Path& destination) {
  // If the rename throws, `Keep` is not reached and the destructor still removes the draft.
  fs::rename(_path, destination);
  Keep();
}

void RequireSpace(const Path& folder, uint64_t size) {
  constexpr uint64_t LeastMargin = 1 << 20;
  uint64_t needed = 0;
  // For 5,000,000 bytes a tenth is less than the least margin, so 6,048,576 are needed; for
  // 50,000,000 it is 55,000,000.
  const bool isTooLarge = __builtin_add_overflow(size, std::max(size / 10, LeastMargin), &needed);
  fs::create_directories(folder);
  if (isTooLarge || fs::space(folder).available < needed) throw Failure::OfSystem(ENOSPC);
}

}  // namespace StandIns::Update
