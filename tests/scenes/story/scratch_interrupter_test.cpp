#include "scenes/story/scratch_interrupter.h"

#include "scenes/stage_test.h"

namespace ObelModel {
namespace {

using ScratchInterrupterTest = StageTest;

TEST_F(ScratchInterrupterTest, SucceedsOnceWhenEnoughIsRubbedAwayAndStaysFinished) {
  OpenStage(R"({"name": "Step", "layer": "UI", "behaviours": [{"type": "Canvas"},
      {"type": "ScratchInterrupter", "CardManager": "Card", "Threshold": 0.5, "_onSucess": [["Notes:Notes", "Add", ["won"]]]}],
    "children": [{"name": "Card", "rect": {"SizeDelta": 240}, "behaviours": [{"type": "ScratchCard"}]}]})");
  const Ref<ScratchInterrupter> step = Find<ScratchInterrupter>("Step");
  const auto rub = [this](float y) { Player.Drag({700, y}, {930, y}); };

  rub(295);
  EXPECT_FALSE(step->IsUserGuideFinish());
  rub(375);
  EXPECT_EQ(step->CardManager->Progress(), 1);
  rub(455);
  EXPECT_THAT(TakeNotes(), ElementsAre("won"));

  step->SetEnabled(false);
  step->SetEnabled(true);
  EXPECT_TRUE(step->IsUserGuideFinish());
}

}  // namespace
}  // namespace ObelModel
