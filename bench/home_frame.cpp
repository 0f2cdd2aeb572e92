#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/client.h"
#include "drawing.h"
#include "engine/graphics/display.h"
#include "presentation/scene_loading/scene_load_component.h"
#include "support/sandbox.h"

namespace ObelModel {
namespace {

using namespace Engine;

/// The whole client on the built sample at its default size, on a first start: the home screen with the tutorial's
/// hand over the evolution card. Throws `NotSupportedError` when the display cannot be opened.
class Client : public Sandbox {
 public:
  explicit Client(DisplayMode mode) {
    const char* arguments[] = {"obel"};
    App::Options options = Require(App::Options::Parse(1, arguments));
    options.ContentFolder = BuildFolder() / "content";
    options.DataFolder = Setup.DataFolder;
    options.LibraryFolder = Setup.LibraryFolder;
    Setup = App::ReadSetup(options);
    Restart();
    DrawOnCallingThread();
    Display::Open(mode);
    App::StartGame();
  }

  /// Gives up after a minute of real time: the launch waits for the update's threads, which a busy machine slows.
  bool ReachHome() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < deadline) {
      Display::PumpEvents();
      Step();
      const auto loader = SceneLoadComponent::Instance();
      if (loader && loader->CurrentScene == SceneName::Home) {
        StepFor(Seconds(1));
        return true;
      }
      std::this_thread::yield();
    }
    return false;
  }
};

enum class Motion { Running, Stopped };

void HomeFrame(benchmark::State& state, Redraw redraw, Motion motion, DisplayMode mode) {
  std::optional<Client> client;
  try {
    client.emplace(mode);
  } catch (const NotSupportedError& error) {
    return state.SkipWithError(error.what());
  }
  if (!client->ReachHome()) return state.SkipWithError("The home screen did not open.");
  const auto step = [&] {
    Display::PumpEvents();
    motion == Motion::Running ? client->Step() : client->StepStill();
  };

  const DrawingCounters counters(state, redraw);
  step();
  for (auto _ : state) step();
}
BENCHMARK_CAPTURE(HomeFrame, client, Redraw::Changes, Motion::Running, DisplayMode::Headless)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HomeFrame, still, Redraw::Changes, Motion::Stopped, DisplayMode::Headless)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HomeFrame, full_redraw, Redraw::Everything, Motion::Running, DisplayMode::Headless)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The same frames shown in a window, against drawing them into memory: what reaching the screen costs the process.
// A window needs a desktop, so without one the benchmark is left out.
const bool hasWindowBenchmark =
    (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) &&
    benchmark::RegisterBenchmark("HomeFrame/window", HomeFrame, Redraw::Changes, Motion::Running, DisplayMode::Window)
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ObelModel
