#include "allocations.h"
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

void SpriteFrame(benchmark::State& state) {
  Sandbox sandbox;
  sandbox.CopySampleContent();
  sandbox.WriteContent("swarm.json", R"({"type": "Atlas", "Files":
    ["art/creatures/jellyfish.svg", "art/creatures/nautiloid.svg", "art/creatures/trilobite.svg"]})");
  sandbox.OpenScene(R"([{"name": "Camera", "behaviours": [{"type": "Camera", "OrthographicSize": 3.75}]}])");
  Display::Open(DisplayMode::Headless);

  const auto atlas = Content::Load<Atlas>("swarm.json");
  for (int i = 0; i < 2000; ++i) {
    const Ref<SceneObject> swimmer = SceneObject::Create("Swimmer");
    swimmer->SetLocalScale(Vector3(0.125f));
    swimmer->AddBehaviour<Swimmer>();
    const Ref<SpriteRenderer> renderer = swimmer->AddBehaviour<SpriteRenderer>();
    renderer->SetSprite(atlas->Sprites()[i % atlas->Sprites().size()]);
    renderer->SortingOrder = i % 7;
  }
  sandbox.Step(2);

  {
    const AllocationCounter allocations(state);
    for (auto _ : state) sandbox.Step();
  }
  state.counters["draw_calls"] = Display::DrawCalls();
}
BENCHMARK(SpriteFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
