/*
 * Points the whole process's standard error at /dev/null, then restores it from a saved duplicate.
 */
#include "engine/audio/quiet_standard_error.h"

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

QuietStandardError::QuietStandardError() : _original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  // Without a duplicate nothing is redirected, since it could not be undone.
  if (_original < 0) return;
  if (const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC); sink >= 0) {
    dup2(sink, STDERR_FILENO);
    close(sink);
  }
}

QuietStandardError::~QuietStandardError() {
  if (_original < 0) return;
  dup2(_original, STDERR_FILENO);
  close(_original);
}

}  // namespace Engine
