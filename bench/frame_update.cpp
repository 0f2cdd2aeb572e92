/*
 * Times one tick of 10,000 components, either through an update system registered with the event
 * system or through a plain virtual call on each, as the floor to compare with. Both ways raise
 * the same counter, which is checked after the loop.
 */
#include "allocations.h"
#include "framework/game.h"
#include "support/sandbox.h"

namespace ObelModel {
namespace {

constexpr int ComponentCount = 10'000;

class Ticker : public Component {
 public:
  virtual void Tick() { ++Ticks; }

  int64_t Ticks = 0;
};

class TickerUpdateSystem final : public ObjectSystem<TickerUpdateSystem, UpdateSystem<Ticker>> {
  void Update(Ticker& self) override { ++self.Ticks; }
};

enum class Driver { EventSystem, VirtualCalls };

void FrameUpdate(benchmark::State& state, Driver driver) {
  const Sandbox sandbox;
  EventSystem& events = Game::EventSystem();
  events.Add(DLLType::Model, Assembly::Model().Add<TickerUpdateSystem>());
  // The game's object under which components keep their views; without it, making each one searches every root for it.
  SceneObject::Create("Global");
  std::vector<std::shared_ptr<Ticker>> tickers(ComponentCount);
  std::ranges::generate(tickers, [] { return ComponentFactory::Create<Ticker>(false); });

  {
    // The block ends the counter's life right after the loop, so that the check below adds no
    // allocations to the result.
    const AllocationCounter allocations(state);
    for (auto _ : state) {
      if (driver == Driver::EventSystem) {
        events.Update();
        events.LateUpdate();
      } else {
        for (const auto& ticker : tickers) ticker->Tick();
      }
    }
  }
  // Either driver adds one tick per iteration, so 500 iterations must leave 500 ticks.
  if (tickers.back()->Ticks != state.iterations()) state.SkipWithError("A component missed a frame.");
}
BENCHMARK_CAPTURE(FrameUpdate, event_system, Driver::EventSystem);
BENCHMARK_CAPTURE(FrameUpdate, virtual_calls, Driver::VirtualCalls);

}  // namespace
}  // namespace ObelModel
