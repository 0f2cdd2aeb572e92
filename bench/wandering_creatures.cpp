#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/text.h"
#include "framework/helpers/scene_size.h"
#include "scenes/common/transform_helper.h"
#include "scenes/scene_types.h"
#include "support/sandbox.h"

namespace ObelModel {
namespace {

constexpr const char* Creature = R"({{"name": "Creature", "position": [{0}, {1}], "behaviours": [
    {{"type": "BoxCollider"}}, {{"type": "RigidBody"}}, {{"type": "SortingGroup"}}, {{"type": "CreatureInfo"}},
    {{"type": "EvolveDrag", "_evolveCombine": "./Combine"}},
    {{"type": "EvolveMove", "MoveTarget": "./Body", "CanMove": true, "_moveType": {2}, "_moveSpeed": [60, 30],
      "_moveRange": [2, 4], "_lookatTime": 0.3, "_creepAngle": 30, "_idleTime": [1, 2], "_moveTime": [2, 4]}}],
  "children": [{{"name": "Body", "behaviours": [{{"type": "Animator"}}]}},
               {{"name": "Combine", "active": false, "behaviours": [{{"type": "Animator"}}]}}]}})";

/// How many frames are timed before the crowd starts again. A crowd that has walked for longer has spread out and bumps
/// into itself more, which costs more a frame; without a restart the smaller crowd, which runs many more frames, would
/// be timed on dearer ones than the larger.
constexpr int FramesOfACrowd = 500;

/// Creatures of all four kinds on a square that grows with their number, so that each has the same room. Each size is
/// timed over the same stretch of the crowd's life, from 5 s on.
void WanderingCreatures(benchmark::State& state) {
  constexpr float Spacing = 2.5f;
  const auto count = static_cast<int>(state.range(0));
  const auto side = static_cast<int>(std::ceil(std::sqrt(count)));
  const float border = static_cast<float>(side) * Spacing / 2;

  Sandbox sandbox;
  AddSceneTypes(Assembly::Model());
  TransformHelper::SetBorderXScale(border / SceneSize::Width());
  TransformHelper::SetBorderYScale(border / SceneSize::Height());
  std::vector<std::string> creatures;
  for (int i = 0; i < count; ++i) {
    const auto [row, column] = std::div(i, side);
    const Vector2 place = (Vector2(column, row) + 0.5f) * Spacing - border;
    creatures.push_back(Format(Creature, place.x, place.y, i % 4));
  }
  const std::string scene = "[" + Join(creatures, ",") + "]";

  int framesLeft = 0;
  for (auto _ : state) {
    if (framesLeft-- == 0) {
      state.PauseTiming();
      sandbox.OpenScene(scene);
      sandbox.StepFor(Seconds(5));
      framesLeft = FramesOfACrowd - 1;
      state.ResumeTiming();
    }
    sandbox.Step();
  }
}
BENCHMARK(WanderingCreatures)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ObelModel
