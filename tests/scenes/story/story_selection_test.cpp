#include "scenes/stage_test.h"

namespace ObelModel {
namespace {

class StorySelectionTest : public StageTest {
 protected:
  StorySelectionTest() {
    OpenStage(R"({"name": "Step", "layer": "UI", "behaviours": [{"type": "Canvas"},
        {"type": "StoryInterrupter", "_actionCount": 1, "_onSucess": [["Notes:Notes", "Add", ["won"]]]}],
      "children": [{"name": "Panel", "rect": {}, "behaviours": [{"type": "StorySelection", "Interrupter": "Step",
          "TBL": "Praise", "ZXX": "Doubt", "Y": "Yes", "N": "No",
          "_rightAnswer": true, "_interval": 1, "_scaleTime": 0.2, "_shakeTime": 500}],
        "children": [{"name": "Praise"}, {"name": "Doubt"},)" +
              ButtonAt(-300, "Yes", "..:StorySelection", "OnYClick") + "," +
              ButtonAt(300, "No", "..:StorySelection", "OnNClick") + "]}]}");
  }

  static float ScaleOf(const char* path) { return Find(path)->LocalScale().x; }
};

TEST_F(StorySelectionTest, TheRightAnswerCountsOnceThePanelHasShrunk) {
  Player.Tap("Yes");
  Player.Tap("Yes");
  StepFor(0.3s);
  EXPECT_EQ(ScaleOf("Praise"), 1);
  EXPECT_EQ(ScaleOf("Doubt"), 0);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  StepFor(0.2s);
  EXPECT_EQ(ScaleOf("Panel"), 0);
  EXPECT_THAT(TakeNotes(), ElementsAre("won"));
}

TEST_F(StorySelectionTest, AWrongAnswerShutsTheGateForAWhileButItsButtonAlwaysShakes) {
  Player.Tap("No");
  StepFor(0.4s);
  EXPECT_EQ(ScaleOf("Doubt"), 1);
  StepFor(0.4s);

  Player.Tap("No");
  Player.Tap("Yes");
  EXPECT_GT(glm::distance(Find("No")->LocalPosition(), Vector3(300, 0, 0)), 1);
  StepFor(0.7s);
  EXPECT_EQ(ScaleOf("Doubt"), 0);
  EXPECT_THAT(TakeNotes(), IsEmpty());

  Player.Tap("Yes");
  StepFor(0.5s);
  EXPECT_THAT(TakeNotes(), ElementsAre("won"));
}

}  // namespace
}  // namespace ObelModel
