/*
 * Reads, replaces and appends whole files, and decides whether a relative name stays within a
 * folder. Both ways of writing go through `OpenForWriting`, which makes the folders, and `Put`,
 * which takes a null handle for a failure, so one test covers opening and writing. Failed reads
 * and writes end in `Fail`, which turns `errno` into the exception. `Inside` opens nothing: it
 * checks the name, then compares the places that `Resolved` finds for the folder and the target.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/text.h"

namespace Engine::Files {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

/// Where the absolute `path` leads once every link on it has been followed, also one whose target is missing, since
/// a file written through it would land there. Nothing when the links go round in a cycle or cannot be read.
std::optional<Path> Resolved(const Path& path) {
  constexpr int MostLinks = 40;
  const Path relative = path.relative_path();
  std::vector<Path> steps(relative.begin(), relative.end());
  std::ranges::reverse(steps);  // The next step is at the back.
  Path resolved = path.root_path();
  for (int links = 0; !steps.empty();) {
    const Path step = std::move(steps.back());
    steps.pop_back();
    if (step.empty() || step == ".") continue;
    // The links before this step are already followed, so ".." leaves the folder that a link leads
    // to, not the one that holds the link.
    if (step == "..") {
      resolved = resolved.parent_path();
      continue;
    }
    const Path next = resolved / step;
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(next, error))) {
      resolved = next;
      continue;
    }
    const Path target = std::filesystem::read_symlink(next, error);
    // Counted over the whole walk, so a cycle ends at the 41st link.
    if (error || ++links > MostLinks) return std::nullopt;
    // A relative target goes on from the folder that holds the link, which `resolved` still is.
    if (target.is_absolute()) resolved = target.root_path();
    const Path rest = target.relative_path();
    const size_t end = steps.size();
    steps.insert(steps.end(), rest.begin(), rest.end());
    // With "c" still to come and a link to "a/b", the steps go from c, a, b to c, b, a, so that
    // "a" is taken next.
    std::reverse(steps.begin() + static_cast<ptrdiff_t>(end), steps.end());
  }
  return resolved;
}

[[noreturn]] void Fail(std::string_view verb, const Path& file) {
  const std::error_code reason(errno, std::generic_category());
  throw IoError(Format("Cannot {0} {1}: {2}", verb, file.string(), reason.message()), reason);
}

File OpenForWriting(const Path& file, const char* mode) {
  std::error_code ignored;  // Opening reports the failure.
  std::filesystem::create_directories(file.parent_path(), ignored);
  return {std::fopen(file.c_str(), mode), &std::fclose};
}

// An empty content skips `fwrite`, which would return 0 as it does for a failure. The flush brings
// out errors of buffered writes, which closing through `File` would drop.
bool Put(const File& file, ByteView content) {
  return file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
         std::fflush(file.get()) == 0;
}

}  // namespace

Bytes ReadBytes(const Path& file) {
  const File input(std::fopen(file.c_str(), "rbe"), &std::fclose);
  if (!input) Fail("read", file);
  Bytes content;
  std::array<uint8_t, 16384> block;
  // The end shows only once a read comes up short, so a file of exactly 16384 bytes takes a second
  // read, which adds nothing.
  while (!std::feof(input.get())) {
    const size_t count = std::fread(block.data(), 1, block.size(), input.get());
    if (std::ferror(input.get())) Fail("read", file);
    content.insert(content.end(), block.begin(), block.begin() + count);
  }
  return content;
}

std::string ReadText(const Path& file) { return std::string(AsText(ReadBytes(file))); }

void Write(const Path& file, ByteView content) {
  static std::atomic<unsigned> drafts;
  // The process id and the counter keep simultaneous writers apart. The draft lies beside the file
  // because a rename replaces in one step only within one file system.
  const Path draft = Format("{0}.{1}-{2}.tmp", file.string(), getpid(), drafts++);
  const File output = OpenForWriting(draft, "wbe");
  // The content is flushed to disk before the rename; otherwise a loss of power could leave the
  // name on a file without its content.
  if (!Put(output, content) || fsync(fileno(output.get())) != 0 || std::rename(draft.c_str(), file.c_str()) != 0) {
    // `unlink` may overwrite `errno`, which `Fail` still needs.
    const int reason = errno;
    unlink(draft.c_str());
    errno = reason;
    Fail("write", file);
  }
  // The rename is in the folder's entries, which reach the disk only when the folder is flushed.
  const Path folder = file.parent_path().empty() ? Path(".") : file.parent_path();
  const int entries = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
  const bool isFlushed = entries >= 0 && fsync(entries) == 0;
  if (entries >= 0) close(entries);
  // The rename is already done here, so the file has its new content even though this throws.
  if (!isFlushed) Fail("write", file);
}

void Append(const Path& file, std::string_view content) {
  if (!Put(OpenForWriting(file, "abe"), AsBytes(content))) Fail("write", file);
}

std::optional<Path> Inside(const Path& folder, std::string_view relative) {
  const Path path(relative);
  const bool climbs = std::ranges::any_of(path, [](const Path& step) { return step == ".."; });
  // A name with a null character would be cut short by `c_str()`, so the file opened would not be
  // the one checked.
  if (path.empty() || path.is_absolute() || climbs || relative.find('\0') != relative.npos) return std::nullopt;
  if (folder.empty()) return path;

  const std::optional<Path> base = Resolved(std::filesystem::absolute(folder));
  const std::optional<Path> target = Resolved(std::filesystem::absolute(folder / path));
  // Compared step by step, not as text: "/data/mods2" is not inside "/data/mods". The folder
  // itself, from ".", passes.
  if (!base || !target || std::ranges::mismatch(*base, *target).in1 != base->end()) return std::nullopt;
  return folder / path;
}

}  // namespace Engine::Files
