#include "allocations.h"
#include "drawing.h"
#include "engine/assets/content.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/display.h"
#include "engine/graphics/sprite_renderer.h"
#include "support/sandbox.h"

namespace Engine {
namespace {

/// Circles around the place where it started.
class Swimmer : public Behaviour {
  void OnFrame() override {
    const float angle = static_cast<float>(Clock::Time()) + _phase;
    Owner().SetLocalPosition(_home + Vector3(std::cos(angle), std::sin(angle), 0));
  }

  Vector3 _home{Random::Range(-7.0f, 7.0f), Random::Range(-3.0f, 3.0f), Random::Range(0.0f, 1.0f)};
  float _phase = Random::Range(0.0f, 6.0f);
};

void SpriteFrame(benchmark::State& state, Redraw redraw) {
  Sandbox sandbox;
  sandbox.CopySampleContent();
  sandbox.WriteContent("swarm.json", R"({"type": "Atlas", "Files":
    ["art/creatures/jellyfish.svg", "art/creatures/nautiloid.svg", "art/creatures/trilobite.svg"]})");
  sandbox.OpenScene(R"([{"name": "Camera", "behaviours": [{"type": "Camera", "OrthographicSize": 3.75}]}])");
  DrawOnCallingThread();
  Display::Open(DisplayMode::Headless);

  const auto atlas = Content::Load<Atlas>("swarm.json");
  // The client draws each sprite over the outline of its art. The full redraw stays the plainest honest way to draw
  // the same sprites, whole quads, blended, through one general shader, so that the ratio shows what the outlines
  // spare too.
  if (redraw == Redraw::Everything) {
    for (const auto& sprite : atlas->Sprites()) sprite->Outlines.clear();
  }
  for (int i = 0; i < 2000; ++i) {
    const Ref<SceneObject> swimmer = SceneObject::Create("Swimmer");
    swimmer->SetLocalScale(Vector3(0.125f));
    swimmer->AddBehaviour<Swimmer>();
    const Ref<SpriteRenderer> renderer = swimmer->AddBehaviour<SpriteRenderer>();
    renderer->SetSprite(atlas->Sprites()[i % atlas->Sprites().size()]);
    renderer->SortingOrder = i % 7;
  }
  sandbox.Step(2);

  const DrawingCounters counters(state, redraw);
  sandbox.Step();
  const AllocationCounter allocations(state);
  for (auto _ : state) sandbox.Step();
}
BENCHMARK_CAPTURE(SpriteFrame, client, Redraw::Changes)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SpriteFrame, full_redraw, Redraw::Everything)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
