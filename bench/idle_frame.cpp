/*
 * Times a frame of 1,000 behaviours that do next to nothing and 100 detached tasks, of which 50
 * wake every frame and 50 sleep throughout.
 */
#include "allocations.h"
#include "engine/core/waits.h"
#include "support/sandbox.h"

namespace Engine {
namespace {

class Idler : public Behaviour {
  void OnFrame() override { benchmark::DoNotOptimize(++_frames); }

  int64_t _frames = 0;
};

Task<> Poll() {
  while (true) co_await NextFrame();
}

Task<> Sleep() { co_await Delay(std::chrono::years(100)); }

void IdleFrame(benchmark::State& state) {
  Sandbox sandbox;
  for (int i = 0; i < 1000; ++i) SceneObject::Create("Idler")->AddBehaviour<Idler>();
  for (int i = 0; i < 100; ++i) (i % 2 == 0 ? Poll() : Sleep()).Detach();
  // Two untimed frames keep the costs of starting up out of the count.
  sandbox.Step(2);

  const AllocationCounter allocations(state);
  for (auto _ : state) sandbox.Step();
}
BENCHMARK(IdleFrame);

}  // namespace
}  // namespace Engine
