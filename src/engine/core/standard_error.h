#pragma once

#include <string_view>

namespace Engine {

/// Writes to standard error in one piece, also while that is quiet. Safe on any thread.
void WriteStandardError(std::string_view text);

/// During its lifetime, discards what libraries write to standard error themselves; console entries still arrive.
/// The sound drivers and the MP3 decoder complain there and have no switch for it.
class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;
};

}  // namespace Engine
