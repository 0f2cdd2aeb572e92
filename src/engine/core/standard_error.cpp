#include "engine/core/standard_error.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

namespace Engine {
namespace {

// These belong to the process, as its descriptors do. The mutex is held only around system calls, never while a
// library works, so that a library may wait for a thread that logs.
constinit std::mutex mutex;
constinit int quietCount = 0;
/// Where standard error led before it was quietened.
constinit int original = STDERR_FILENO;

}  // namespace

void WriteStandardError(std::string_view text) {
  const std::lock_guard lock(mutex);
  while (!text.empty()) {
    const ssize_t written = write(original, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    text.remove_prefix(written);
  }
}

QuietStandardError::QuietStandardError() {
  const std::lock_guard lock(mutex);
  if (quietCount++ > 0) return;
  const int copy = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  if (copy < 0) return;
  original = copy;
  if (const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC); sink >= 0) {
    dup2(sink, STDERR_FILENO);
    close(sink);
  }
}

QuietStandardError::~QuietStandardError() {
  const std::lock_guard lock(mutex);
  if (--quietCount > 0 || original == STDERR_FILENO) return;
  dup2(original, STDERR_FILENO);
  close(original);
  original = STDERR_FILENO;
}

}  // namespace Engine
