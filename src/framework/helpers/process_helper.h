#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "framework/model.h"

namespace ObelModel {

/// A program that has been started. Its output goes to files in memory rather than to pipes, so it never waits for a
/// reader. Dropping the handle leaves it running.
class Process {
 public:
  /// `commandLine` begins with the program, which is looked for in the search path. Throws `IoError`.
  Process(std::vector<std::string> commandLine, const Path& workingDirectory);
  ~Process();

  /// The exit code; for a program that a signal ended, 128 plus its number.
  int WaitForExit();

  /// What the program has written so far.
  std::string StandardOutput() const { return _output.Text(); }
  std::string StandardError() const { return _errors.Text(); }

 private:
  class MemoryFile {
   public:
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    std::string Text() const;

    const int Descriptor;
  };

  MemoryFile _output;
  MemoryFile _errors;
  int _id = 0;
  std::optional<int> _exitCode;
};

class ProcessHelper {
 public:
  /// Starts a program without a shell: `arguments` is cut at white space outside double quotes, `\"` is a quote, and
  /// nothing else is special. With `waitExit`, an exit code other than 0 is an error.
  static std::unique_ptr<Process> Run(const std::string& exe, std::string_view arguments,
                                      const Path& workingDirectory = ".", bool waitExit = false);
};

}  // namespace ObelModel
