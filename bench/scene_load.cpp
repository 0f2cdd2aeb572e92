#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/assets/catalogue.h"
#include "framework/framework_types.h"
#include "launch/launch_types.h"
#include "presentation/presentation_types.h"
#include "scenes/scene_types.h"
#include "sdk/account/account_types.h"
#include "sdk/cloud/cloud_types.h"
#include "support/sandbox.h"

namespace ObelModel {
namespace {

using namespace Engine;
using Time = std::chrono::steady_clock;

/// Loads the sample's Story scene in place of its Home scene, as the game goes from one to the other, and reports the
/// longest frame of the load: what the child sees as a stall. The baseline opens the scene within one frame.
void SceneLoad(benchmark::State& state, const char* scene, bool isAtOnce) {
  Sandbox sandbox;
  for (const auto addTypes : {AddFrameworkTypes, Nimbex::Vesk::AddAccountTypes, Nimbex::AddCloudTypes,
                              AddPresentationTypes, AddSceneTypes, AddLaunchTypes}) {
    addTypes(Assembly::Model());
  }
  sandbox.CopySampleContent();

  double longest = 0;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto home = Catalogue::LoadSceneAsync("Home");
    while (!home.IsCompleted()) sandbox.Step();
    sandbox.Step();
    state.ResumeTiming();

    if (isAtOnce) {
      const auto start = Time::now();
      Catalogue::LoadScene(scene);
      sandbox.Step();
      longest = std::max(longest, std::chrono::duration<double, std::milli>(Time::now() - start).count());
      ++frames;
      continue;
    }
    const auto load = Catalogue::LoadSceneAsync(scene);
    while (!load.IsCompleted()) {
      const auto start = Time::now();
      sandbox.Step();
      longest = std::max(longest, std::chrono::duration<double, std::milli>(Time::now() - start).count());
      ++frames;
    }
    load.Result();
  }
  state.counters["longest_frame_ms"] = longest;
  state.counters["frames"] = {static_cast<double>(frames), benchmark::Counter::kAvgIterations};
}
BENCHMARK_CAPTURE(SceneLoad, Story, "Story", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, StoryAtOnce, "Story", true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ObelModel
