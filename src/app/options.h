#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/files.h"

namespace App {

/// What the command line says.
struct Options {
  Engine::Path ContentFolder;
  Engine::Path DataFolder;
  Engine::Path LibraryFolder;
  int Width = 1624;
  int Height = 750;
  bool IsHeadless = false;
  /// How many frames to run; without it the client runs until it is told to quit.
  std::optional<int64_t> Frames;
  /// Where to write the last frame as PNG; empty for nowhere.
  Engine::Path Screenshot;

  /// The content and the libraries are looked for beside the program's folder. Gives nothing when only the help was
  /// asked for, which it has printed. Throws `ArgumentError`.
  static std::optional<Options> Parse(int argumentCount, const char* const* arguments);
};

}  // namespace App
