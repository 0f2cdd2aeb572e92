/*
 * Carries the program from its command line to its exit code. `Run` parses the options and hands
 * them to `Play`, which builds the application from `ReadSetup`, opens the display and the sound,
 * starts the game and then stays in `RunFrames` until a quit, a signal or the frame limit.
 * Failures travel up as exceptions, and `Run` alone turns them into a message and a code.
 */
#include "app/client.h"

#include <csignal>
#include <iostream>
#include <thread>

#include "engine/audio/audio_output.h"
#include "engine/core/text.h"
#include "engine/engine_types.h"
#include "engine/graphics/display.h"
#include "engine/scene/application.h"
#include "framework/framework_types.h"
#include "launch/launch_road.h"
#include "launch/launch_types.h"
#include "presentation/presentation_types.h"
#include "scenes/scene_types.h"
#include "sdk/account/account_types.h"
#include "sdk/cloud/cloud_types.h"
#include "standins/java/java_standins.h"

namespace App {
namespace {

using namespace Engine;

// Written by the signal handler and read before each frame, hence atomic.
constinit std::atomic<bool> isInterrupted = false;

/// The first interruption ends the run in good order; a second one ends the process at once.
void OnInterrupt(int signal) {
  isInterrupted = true;
  // Only the signal that arrived gets its default action back: a SIGTERM after one SIGINT still
  // comes here.
  std::signal(signal, SIG_DFL);
}

/// Runs frames in real time, no faster than the target rate.
void RunFrames(Application& application, std::optional<int64_t> limit) {
  using Time = std::chrono::steady_clock;
  Time::time_point lastStart = Time::now();
  Time::time_point due = lastStart;
  // A missing limit is unequal to every count, so it never ends the loop.
  while (!Application::IsQuitRequested() && !isInterrupted && Clock::FrameCount() != limit) {
    // Counting from the last due time evens out the sleep's lateness; a slow frame is not made up for.
    due = std::max(due + Time::duration(std::chrono::seconds(1)) / Clock::TargetFrameRate(), Time::now());
    // At 50 frames a second the step is 20 ms. After a due time of 100, work that is done at 112
    // waits until 120; work that is done at 135 goes on at once, and the next step counts from
    // 135.
    std::this_thread::sleep_until(due);
    const Time::time_point start = Time::now();
    Display::PumpEvents();
    // The application gets the time from start to start, the sleep included.
    application.RunFrame(start - std::exchange(lastStart, start));
  }
}

void Play(const Options& options) {
  Application application(ReadSetup(options));
  Display::Open(options.IsHeadless ? DisplayMode::Headless : DisplayMode::Window);
  if (!options.IsHeadless) AudioOutput::OpenDevice();
  StartGame();
  // Installed after the game has started, so an interruption during the start is not held back
  // until the first frame.
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, &OnInterrupt);
  RunFrames(application, options.Frames);
  if (!options.Screenshot.empty()) Display::SavePng(std::filesystem::absolute(options.Screenshot));
}

}  // namespace

DeviceSetup ReadSetup(const Options& options) {
  const Path file = options.ContentFolder / "settings.json";
  DeviceSetup setup{options.ContentFolder, options.DataFolder, options.LibraryFolder, {},
                    options.Width,         options.Height};
  try {
    setup.Settings = Json::Parse(Files::ReadText(file), Json::Comments::Allow).AsObject();
  } catch (const FormatError& error) {
    // The parser's message does not come with the file's name here, so it is added.
    throw ContentError(Format("{0}: {1}", file.string(), error.what()));
  } catch (const IoError& error) {
    throw ContentError(error.what());
  }
  return setup;
}

void StartGame() {
  // All layers are in the model before the first scene is opened, since loading looks types up
  // there by name, as `AnimationChannel::Prepare` does.
  for (const auto addTypes :
       {&AddEngineTypes, &ObelModel::AddFrameworkTypes, &Nimbex::Vesk::AddAccountTypes, &Nimbex::AddCloudTypes,
        &ObelModel::AddPresentationTypes, &ObelModel::AddSceneTypes, &ObelModel::AddLaunchTypes}) {
    addTypes(Assembly::Model());
  }
  StandIns::RegisterJavaClasses();
  ObelModel::LaunchRoad::Begin();
}

int Run(int argumentCount, const char* const* arguments) {
  // Declared outside the `try` so that the handler can tell the failures apart: still empty means
  // that parsing threw, which gives 2, and filled means that the run did, which gives 1. Help
  // leaves it empty without an exception and gives 0.
  std::optional<Options> options;
  try {
    options = Options::Parse(argumentCount, arguments);
    if (options) Play(*options);
    return 0;
  } catch (const std::exception& error) {
    // The console is gone with the application.
    std::cerr << "[error] " << error.what() << '\n';
    return options ? 1 : 2;
  }
}

}  // namespace App
