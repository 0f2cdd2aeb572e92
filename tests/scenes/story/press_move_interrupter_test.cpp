/*
 * Plays a game in which a creature walks to its goal but has to be hidden, by holding a button,
 * whenever the boss looks. The button's events call the step's OnPointerDown and OnPointerUp, and
 * the boss comes in repeated rounds. Being seen shows the "Failed" panel and stops game time until
 * OnFailedClose, while reaching the goal ends the rounds. The tests pick their moments by the
 * round's timetable, so they depend on the times set in Begin.
 */
#include "scenes/story/press_move_interrupter.h"

#include "engine/scene/world.h"
#include "scenes/stage_test.h"

namespace ObelModel {
namespace {

/// The boss's round: a second of waiting, then half a second each of alarm, coming, looking and going.
class PressMoveInterrupterTest : public StageTest {
 protected:
  // From the opening, the alarm starts at 1 s (two loops of 0.25 s), the boss comes at 1.5 s,
  // looks at 2 s, leaves at 2.5 s and is gone at 3 s. The goal's distance in units is also the
  // walking time in seconds.
  void Begin(float goal, const std::string& sprites = R"(["Fish"])") {
    OpenStage(R"(
      {"name": "Fish", "behaviours": [{"type": "SpriteRenderer"}]},
      {"name": "Start"}, {"name": "Goal", "position": [)" +
              std::to_string(goal) + R"(, 0]},
      {"name": "Boss", "position": [0, 9]}, {"name": "Lair", "position": [0, 9]}, {"name": "Lookout", "position": [0, 2]},
      {"name": "Alarm", "behaviours": [{"type": "SpriteRenderer"}]},
      {"name": "Hint", "active": false, "behaviours": [{"type": "SpriteRenderer"}]},
      {"name": "Failed", "active": false},
      {"name": "Hold", "position": [0, -3], "behaviours": [{"type": "BoxCollider"}, {"type": "EventTrigger", "Entries": [
        ["Down", [["Step:PressMoveInterrupter", "OnPointerDown"]]],
        ["Up", [["Step:PressMoveInterrupter", "OnPointerUp"]]]]}]},
      {"name": "Step", "behaviours": [{"type": "PressMoveInterrupter",
        "EvolveRoot": "Fish", "EvolveStartPoint": "Start", "EvolveEndPoint": "Goal", "Evolves": )" +
              sprites + R"(,
        "MoveSpeed": 1, "FadeSpeed": 0.05, "FadeMin": 0.3,
        "Boss": "Boss", "BossStartPoint": "Lair", "BossEndPoint": "Lookout",
        "BossShowMinMax": 1000, "BossMoveSpeed": 0.5, "LookingTime": 0.5,
        "SOS": "Alarm", "SOSLoopTimes": 2, "SOSDuration": 0.25, "Tag": "Hint",
        "Failed": "Failed", "PressButton": "Hold", "scal": 2}]})");
    step = Find<PressMoveInterrupter>("Step");
  }

  Ref<PressMoveInterrupter> step;
};

TEST_F(PressMoveInterrupterTest, AHeldCreatureHidesUntilTheBossHasGone) {
  Begin(9);
  EXPECT_FALSE(IsShown("Alarm"));
  StepFor(1.2s);
  EXPECT_TRUE(IsShown("Alarm") && IsShown("Hint"));
  // The button pulses as long as the hint is on, and pressing it puts its scale back to 1.
  EXPECT_GT(Find("Hold")->LocalScale().x, 1.1f);

  Player.Press("Hold");
  const Vector3 hidingPlace = Find("Fish")->Position();
  StepFor(1s);
  EXPECT_EQ(Find("Boss")->Position().y, 2);
  EXPECT_EQ(Find("Hold")->LocalScale().x, 1);
  EXPECT_EQ(Find<SpriteRenderer>("Fish")->Tint().a, 0.3f);

  // The next alarm marks a new round, so the boss has been and gone by then. The creature is still
  // held and has not moved.
  StepUntil([] { return IsShown("Alarm"); });
  EXPECT_EQ(Find("Boss")->Position().y, 9);
  EXPECT_EQ(Find("Fish")->Position(), hidingPlace);
  EXPECT_FALSE(IsShown("Hint") || IsShown("Failed"));
}

TEST_F(PressMoveInterrupterTest, LettingGoUnderTheBossesEyesStopsTheGameUntilThePanelIsClosed) {
  Begin(9);
  StepFor(1s);
  Player.Press("Hold");
  // 2.2 s after the opening the boss is looking, so the release is seen at once.
  StepFor(1.2s);
  Player.Release();
  EXPECT_TRUE(IsShown("Failed"));

  // Longer than a whole round, yet the boss stays in his lair and the creature at the start, as
  // game time stands still.
  StepFor(5s);
  EXPECT_TRUE(IsShown("Alarm"));
  EXPECT_EQ(Find("Boss")->Position().y, 9);
  EXPECT_EQ(Find("Fish")->Position().x, 0);

  step->OnFailedClose();
  StepFor(0.5s);
  // Half a second at speed 1, give or take about one frame's stride.
  EXPECT_NEAR(Find("Fish")->Position().x, 0.5f, 0.02f);
}

TEST_F(PressMoveInterrupterTest, PassingTheGoalEndsTheBossesRounds) {
  // Landing right on the goal must count as well, whichever way the sum of the strides is rounded.
  // It happens after 0.5 s, before the first alarm is due.
  Begin(0.5f);  // A whole number of strides away.
  StepFor(5s);
  EXPECT_TRUE(step->IsUserGuideFinish());
  EXPECT_FALSE(IsShown("Alarm") || IsShown("Failed"));
}

TEST_F(PressMoveInterrupterTest, TheSceneMayCloseAtAnyPointOfTheRound) {
  // One moment in each phase: waiting, alarm, coming, looking and going.
  for (const auto moment : {0.5s, 1.2s, 1.7s, 2.2s, 2.7s}) {
    Begin(9);
    Player.Press("Hold");
    StepFor(moment);
    World::Get().CloseScene();
    // The finger is lifted only after the button has gone.
    Player.Release();
    StepFor(2s);
  }
}

TEST_F(PressMoveInterrupterTest, ClosingTheSceneAfterACatchLetsTimeRunAgain) {
  Begin(9);
  // Nobody holds the button, so the creature is caught when the boss looks.
  StepFor(3s);
  ASSERT_EQ(Clock::Scale(), 0);
  World::Get().CloseScene();
  StepFor(2s);
  // The catch had stopped the clock for everything, so closing the scene has to set it going for
  // whatever comes next.
  EXPECT_EQ(Clock::Scale(), 1);
}

TEST_F(PressMoveInterrupterTest, WithoutSpritesThereIsAnErrorAndNoBoss) {
  Begin(9, "[]");
  // Long enough for a boss to have come and caught the creature, had the rounds begun.
  StepFor(3s);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("out of range")));
  EXPECT_FALSE(IsShown("Hint") || IsShown("Failed"));
}

}  // namespace
}  // namespace ObelModel
