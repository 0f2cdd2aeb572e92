/*
 * Plays a sorting game in which fish are to be bitten and stones refused, against the clock. The
 * answers come from two buttons wired to the step, and the picture in "A" tells the tests which
 * answer is right. Each right answer moves the pictures up by one, and enough fish finish the
 * step. A wrong answer or running out of time shows a panel and stops the round until
 * OnFailedClick starts it afresh.
 */
#include "scenes/story/left_or_right_interrupter.h"

#include "scenes/stage_test.h"

namespace ObelModel {
namespace {

class LeftOrRightInterrupterTest : public StageTest {
 protected:
  LeftOrRightInterrupterTest() {
    for (const char* file : {"fish.svg", "eel.svg", "stone.svg"}) WriteTile(file);
    // The buttons are children of the step, so ".." in their target leads back to it.
    std::string children = ButtonAt(-400, "Bite", "..:LeftOrRightInterrupter", "OnBite") + "," +
                           ButtonAt(400, "Refuse", "..:LeftOrRightInterrupter", "OnNoBite");
    for (const char* name : {"Bar", "A", "B", "C", "D"}) {
      children += Format(R"(, {{"name": "{0}", "rect": {{}}, "behaviours": [{{"type": "Image"}}]}})", name);
    }
    OpenStage(R"(
      {"name": "Ate", "active": false}, {"name": "Refused", "active": false}, {"name": "Late", "active": false},
      {"name": "Step", "layer": "UI", "behaviours": [{"type": "Canvas"}, {"type": "LeftOrRightInterrupter",
        "Progress": "Bar", "ProgressGradient": [[0, "#FF0000"], [1, "#00FF00"]], "CountText": "Count",
        "DishDisplays": ["A", "B", "C", "D"], "AllFish": ["fish.svg", "eel.svg"], "AllStone": ["stone.svg"],
        "MaxCount": 12, "MaxTime": 4, "Failed_Eat": "Ate", "Failed_NoEat": "Refused", "Failed_NoTime": "Late"}],
       "children": [{"name": "Count", "rect": {}, "behaviours": [{"type": "Label"}]},)" +
              children + "]}");
    step = Find<LeftOrRightInterrupter>("Step");
  }

  // Pictures are told apart by the sprite's name, which is the file name without its extension.
  static bool IsStoneInFront() { return Find<Image>("A")->GetSprite()->Name() == "stone"; }
  void AnswerRightly() { Player.Tap(IsStoneInFront() ? "Refuse" : "Bite"); }

  Ref<LeftOrRightInterrupter> step;
};

TEST_F(LeftOrRightInterrupterTest, CountsTheFishThatArePicturedInFrontUntilThereAreEnough) {
  for (int fish = 0; fish < 12;) {
    ASSERT_FALSE(step->IsUserGuideFinish());
    // The next picture and the kind of the front one have to be read before the answer, which
    // moves them.
    const auto next = Find<Image>("B")->GetSprite();
    fish += IsStoneInFront() ? 0 : 1;
    AnswerRightly();
    ASSERT_EQ(Find<Image>("A")->GetSprite(), next);
    // Each digit is a sprite of its own, so the 12 appears as sprites 1 and 2.
    if (fish == 3) EXPECT_EQ(Find<Label>("Count")->Text(), "<sprite=3>/<sprite=1><sprite=2>");
  }
  EXPECT_TRUE(step->IsUserGuideFinish());

  // After the end neither wrong answers nor 5 s, more than MaxTime, may bring up a panel.
  for (const char* button : {"Bite", "Refuse", "Bite"}) Player.Tap(button);
  StepFor(5s);
  EXPECT_FALSE(IsShown("Ate") || IsShown("Refused") || IsShown("Late"));
}

TEST_F(LeftOrRightInterrupterTest, AMistakeShowsItsPanelAndStopsTimeAndAnswersUntilTheRetry) {
  for (const bool bitesStone : {true, false}) {
    while (IsStoneInFront() != bitesStone) AnswerRightly();
    Player.Tap(bitesStone ? "Bite" : "Refuse");
    const std::string count = Find<Label>("Count")->Text();
    // Of ten alternating taps some would be right and some wrong, so a count that stays the same
    // shows that all were ignored.
    for (int i = 0; i < 10; ++i) Player.Tap(i % 2 == 0 ? "Bite" : "Refuse");
    StepFor(5s);
    EXPECT_EQ(IsShown("Ate"), bitesStone);
    EXPECT_EQ(IsShown("Refused"), !bitesStone);
    EXPECT_FALSE(IsShown("Late"));
    EXPECT_EQ(Find<Label>("Count")->Text(), count);

    // The second round expects this panel to be off, and the test closes it itself instead of
    // relying on the retry to do so.
    Find("Ate")->SetActive(false);
    step->OnFailedClick();
    EXPECT_THAT(Find<Label>("Count")->Text(), StartsWith("<sprite=0>/"));
  }
}

TEST_F(LeftOrRightInterrupterTest, TheBarRunsDownUntilTheTimeIsUp) {
  // OpenStage has already run one frame, so this makes 180, or 3 s at 60 frames a second. A
  // quarter of the 4 s is left, and the colour is a quarter of the way from red to green.
  Step(179);
  EXPECT_NEAR(Find<Image>("Bar")->FillAmount(), 0.25f, 1e-3f);
  EXPECT_THAT(Find<Image>("Bar")->Tint().ToVector(), IsNear(Vector4(0.75f, 0.25f, 0, 1)));
  EXPECT_FALSE(IsShown("Late"));
  // 242 frames in all, just past the 240 that make up 4 s.
  Step(62);
  EXPECT_TRUE(IsShown("Late"));
}

TEST_F(LeftOrRightInterrupterTest, AnEmptyListOfPicturesIsALoggedError) {
  step->AllFish = step->AllStone = {};
  // The pictures on show were drawn from the old lists. Switching the step off and on draws again,
  // which gives the first error, and the bite gives the second.
  step->SetEnabled(false);
  step->SetEnabled(true);
  Player.Tap("Bite");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("out of range"), HasSubstr("out of range")));
}

}  // namespace
}  // namespace ObelModel
