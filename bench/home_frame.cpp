#include <chrono>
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
/// hand over the evolution card.
class Client : public Sandbox {
 public:
  Client() {
    const char* arguments[] = {"obel"};
    App::Options options = Require(App::Options::Parse(1, arguments));
    options.ContentFolder = BuildFolder() / "content";
    options.DataFolder = Setup.DataFolder;
    options.LibraryFolder = Setup.LibraryFolder;
    Setup = App::ReadSetup(options);
    Restart();
    DrawOnCallingThread();
    Display::Open(DisplayMode::Headless);
    App::StartGame();
  }

  /// Gives up after a minute of real time: the launch waits for the update's threads, which a busy machine slows.
  bool ReachHome() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < deadline) {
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

void HomeFrame(benchmark::State& state, Redraw redraw, Motion motion) {
  Client client;
  if (!client.ReachHome()) return state.SkipWithError("The home screen did not open.");
  const auto step = [&] { motion == Motion::Running ? client.Step() : client.StepStill(); };

  const DrawingCounters counters(state, redraw);
  step();
  for (auto _ : state) step();
}
BENCHMARK_CAPTURE(HomeFrame, client, Redraw::Changes, Motion::Running)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HomeFrame, still, Redraw::Changes, Motion::Stopped)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HomeFrame, full_redraw, Redraw::Everything, Motion::Running)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ObelModel
