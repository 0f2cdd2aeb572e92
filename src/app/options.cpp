/*
 * Turns the command line into `Options` with CLI11. Each option registers a callback that writes
 * into one local `Options` while the parser runs, and the default data folder is filled in
 * afterwards. Wrong arguments leave as `ArgumentError`, whether the parser or one of the callbacks
 * finds them.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "engine/core/text.h"
#include "engine/graphics/bitmap.h"

namespace App {
namespace {

using namespace Engine;

// A variable that is set but empty counts as missing.
Path UserDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return data;
  if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".local/share";
  throw ArgumentError("There is no home folder; name a data folder with --data.");
}

void ReadSize(const std::string& text, Options& options) {
  const std::vector<std::string> sides = Split(text, "x");
  // A side that is no number becomes 0 and so fails the range check below. "640" splits into one
  // piece that serves as both sides, and "1x2x3" would pass as 1 by 3; only the count of pieces
  // refuses these.
  options.Width = TryParse<int>(sides.front()).value_or(0);
  options.Height = TryParse<int>(sides.back()).value_or(0);
  const auto [shorter, longer] = std::minmax(options.Width, options.Height);
  if (sides.size() != 2 || shorter < 1 || longer > Bitmap::LongestSide) {
    throw ArgumentError(
        Format("--size takes WIDTHxHEIGHT, each from 1 to {0}, and not \"{1}\".", Bitmap::LongestSide, text));
  }
}

void ReadFrames(const std::string& text, Options& options) {
  options.Frames = TryParse<int64_t>(text);
  // An empty optional compares as less than any number, so this one test refuses "abc" as well as
  // "0".
  if (options.Frames < 1) throw ArgumentError(Format("--frames takes a number from 1 up, and not \"{0}\".", text));
}

}  // namespace

std::optional<Options> Options::Parse(int argumentCount, const char* const* arguments) {
  // Resolved from the running program and not from the current folder: "/opt/obel/bin/obel" gives
  // "/opt/obel".
  const Path installation = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
  Options options{.ContentFolder = installation / "content", .LibraryFolder = installation / "lib"};

  CLI::App parser("Obel, a game about the history of life.", "obel");
  const auto add = [&](const char* name, const char* value, const char* help,
                       std::function<void(const std::string&)> read) {
    // The callbacks hold `options` by reference and run inside `parse`, while it is still alive.
    parser.add_option_function<std::string>(name, read, help)->type_name(value);
  };
  add("--content", "DIR", "The game's content", [&](const auto& text) { options.ContentFolder = text; });
  add("--data", "DIR", "Where persistent data is kept", [&](const auto& text) { options.DataFolder = text; });
  add("--size", "WxH", "The screen's size in pixels (1624x750)", [&](const auto& text) { ReadSize(text, options); });
  parser.add_flag("--headless", options.IsHeadless, "Draw into memory instead of a window");
  add("--frames", "N", "Quit after this many frames", [&](const auto& text) { ReadFrames(text, options); });
  add("--screenshot", "FILE", "Write the last frame as PNG", [&](const auto& text) { options.Screenshot = text; });

  try {
    // A request for help arrives as an exception too. Its type derives from `ParseError`, so its
    // handler has to come first.
    parser.parse(argumentCount, arguments);
  } catch (const CLI::CallForHelp&) {
    std::cout << parser.help();
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw ArgumentError(error.what());
  }
  // Looked up only when needed, so that a missing home folder is no error for those who give
  // --data.
  if (options.DataFolder.empty()) options.DataFolder = UserDataFolder() / "obel";
  return options;
}

}  // namespace App
