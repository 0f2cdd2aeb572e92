#include "framework/helpers/process_helper.h"

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>
#include <utility>

#include "engine/core/text.h"

namespace ObelModel {
namespace {

[[noreturn]] void ThrowSystemError(int number) { throw IoError(std::generic_category().message(number)); }

std::vector<std::string> CommandLine(const std::string& exe, std::string_view arguments) {
  std::vector<std::string> words{exe};
  bool isInWord = false;
  bool isQuoted = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (!isQuoted && Trim(arguments.substr(i, 1)).empty()) {
      isInWord = false;
      continue;
    }
    if (!std::exchange(isInWord, true)) words.emplace_back();
    if (arguments[i] == '"') {
      isQuoted = !isQuoted;
    } else {
      words.back() += arguments[arguments.substr(i, 2) == "\\\"" ? ++i : i];
    }
  }
  return words;
}

}  // namespace

Process::MemoryFile::MemoryFile() : Descriptor(memfd_create("output", MFD_CLOEXEC)) {
  if (Descriptor < 0) ThrowSystemError(errno);
}

Process::MemoryFile::~MemoryFile() { close(Descriptor); }

std::string Process::MemoryFile::Text() const {
  std::string text;
  std::array<char, 16 * 1024> piece;
  while (true) {
    const ssize_t count = pread(Descriptor, piece.data(), piece.size(), std::ssize(text));
    if (count < 0) ThrowSystemError(errno);
    if (count == 0) return text;
    text.append(piece.data(), count);
  }
}

Process::Process(std::vector<std::string> commandLine, const Path& workingDirectory) {
  std::vector<char*> words;
  for (std::string& word : commandLine) words.push_back(word.data());
  words.push_back(nullptr);
  const char* program = At(commandLine, 0).c_str();

  posix_spawn_file_actions_t setup;
  posix_spawn_file_actions_init(&setup);
  int error = posix_spawn_file_actions_addchdir_np(&setup, workingDirectory.empty() ? "." : workingDirectory.c_str());
  if (error == 0) error = posix_spawn_file_actions_adddup2(&setup, _output.Descriptor, STDOUT_FILENO);
  if (error == 0) error = posix_spawn_file_actions_adddup2(&setup, _errors.Descriptor, STDERR_FILENO);
  if (error == 0) error = posix_spawnp(&_id, program, &setup, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&setup);
  if (error != 0) ThrowSystemError(error);
}

Process::~Process() {
  if (!_exitCode) waitpid(_id, nullptr, WNOHANG);
}

int Process::WaitForExit() {
  if (_exitCode) return *_exitCode;
  int status = 0;
  while (waitpid(_id, &status, 0) < 0) {
    if (errno != EINTR) ThrowSystemError(errno);
  }
  return _exitCode.emplace(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

std::unique_ptr<Process> ProcessHelper::Run(const std::string& exe, std::string_view arguments,
                                            const Path& workingDirectory, bool waitExit) {
  try {
    auto process = std::make_unique<Process>(CommandLine(exe, arguments), workingDirectory);
    if (waitExit && process->WaitForExit() != 0)
      throw Error(process->StandardOutput() + " " + process->StandardError());
    return process;
  } catch (const std::exception&) {
    const Path folder = (std::filesystem::current_path() / workingDirectory).lexically_normal();
    throw Error(Format("dir: {0}, command: {1} {2}", folder.string(), exe, arguments), std::current_exception());
  }
}

}  // namespace ObelModel
