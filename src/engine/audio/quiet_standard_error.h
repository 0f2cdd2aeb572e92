#pragma once

namespace Engine {

/// Discards what is written to standard error during its lifetime. The sound drivers and the MP3 decoder write their
/// complaints there themselves and have no switch for it.
class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int _original;
};

}  // namespace Engine
