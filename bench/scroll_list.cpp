/*
 * Times scrolling by one cell in a list of 100 and of 1,000,000 items, which shows whether a
 * frame's cost depends on the number of items.
 */
#include "allocations.h"
#include "presentation/lists/recyclable_scroll_view.h"
#include "presentation/presentation_types.h"
#include "support/sandbox.h"

namespace ObelModel {
namespace {

/// A frame in which a list moves by one cell, which is recycled. The list shuttles in the middle of its items.
void ScrollList(benchmark::State& state) {
  constexpr float CellHeight = 60;
  constexpr int StepsOneWay = 20;
  const int count = static_cast<int>(state.range());

  Sandbox sandbox;
  AddPresentationTypes(Assembly::Model());
  sandbox.OpenScene(R"([{"name": "Canvas", "behaviours": [{"type": "Canvas"}], "children": [
    {"name": "List", "rect": {"SizeDelta": 600},
     "behaviours": [{"type": "RecyclableScrollView", "Content": "Content", "PrototypeCell": "Prototype"}],
     "children": [{"name": "Content", "rect": "stretch"}, {"name": "Prototype", "rect": {"SizeDelta": [600, 60]}}]}]}])");
  const Ref<RecyclableScrollView> list = Sandbox::Find<RecyclableScrollView>("List");
  int64_t refills = 0;
  list->InitAsync(count, nullptr, [&](int, int) { ++refills; }).Detach();
  sandbox.Step(2);

  const auto scroll = [&](float distance) {
    list->Content->SetAnchoredPosition(list->Content->AnchoredPosition() + Vector2(0, distance));
    sandbox.Step();
  };
  // Goes to the middle a cell and a frame at a time, untimed: 50 steps for 100 items.
  for (int item = 0; item < count / 2; ++item) scroll(CellHeight);

  // Drops the refills of the way here, so that the average covers timed steps only.
  refills = 0;
  int64_t step = 0;
  const AllocationCounter allocations(state);
  // Steps 0 to 19 go back by 60 each and steps 20 to 39 forward again, so the list strays at most
  // 1,200 from the middle.
  for (auto _ : state) scroll(step++ / StepsOneWay % 2 == 0 ? -CellHeight : CellHeight);
  state.counters["refills_per_step"] = {static_cast<double>(refills), benchmark::Counter::kAvgIterations};
}
BENCHMARK(ScrollList)->Arg(100)->Arg(1000000);

}  // namespace
}  // namespace ObelModel
