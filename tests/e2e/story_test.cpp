/*
 * Plays the story step by step, as a child would, and checks captions, popups and the clock on the
 * way. One test makes a mistake at several steps and goes on to the ending; the other leaves while
 * the clock is stopped. Reach must come before a step's actions, and ExpectLesson after them,
 * since both read the same caption.
 */
#include "e2e/game_test.h"
#include "engine/ui/image.h"
#include "scenes/story/left_or_right_interrupter.h"

namespace ObelModel {
namespace {

class StoryTest : public GameTest {
 protected:
  // The tutorial has to be passed first, because until then the Story card does not respond.
  void SetUp() override {
    GameTest::SetUp();
    PassTutorial();
    Visit(SceneName::Story);
  }

  static std::string Caption() { return TextOf("Hud/Title/Text"); }

  /// Also shows that the story stays at the step for as long as the child does nothing.
  void Reach(const std::string& step) {
    WaitUntilShown("Story/" + step);
    const std::string prompt = Caption();
    StepFor(1.5s);
    ASSERT_EQ(Caption(), prompt);
    Photograph("story-" + step);
  }

  void ExpectLesson(const std::string& step, const std::string& words) {
    StepFor(2.8s);
    EXPECT_THAT(Caption(), HasSubstr(words));
    Photograph("story-" + step + "-lesson");
  }

  void RubTheSand() {
    const Vector2 middle = ScreenPoint("Card/Sand").Pixels;
    // Scales the strokes with the screen's width: at 3248 the unit is 2, so each stroke runs from
    // 560 pixels left of the middle to 560 right of it.
    const float unit = Screen::Size().x / 1624;
    for (const float y : {-150.0f, -50.0f, 50.0f, 150.0f})
      Player.Drag(middle + Vector2(-280, y) * unit, middle + Vector2(280, y) * unit);
  }

  void PlayUntilCaught() {
    WaitUntilShown("Story/Question");
    Step();
    Player.Tap("Panel/No");
    WaitUntilShown("Story/Match");
    Player.Drag("Puzzle/Trilobite", "Puzzle/Shadow");
    WaitUntilShown("Story/Scratch");
    RubTheSand();
    WaitUntilShown("Caught");
  }

  /// Holds the button from each alarm until the hunter has gone.
  void SneakHome() {
    // The small tolerance lets a hunter who is practically back at the lair count as away.
    const auto isHunterAway = [] { return Find("Hunter")->Position().x < Find("Lair")->Position().x + 0.01f; };
    while (true) {
      StepUntil([] { return IsShown("Danger/Alarm") || !IsShown("Danger"); });
      // Danger is checked again because the wait above also ends when it disappears, and then
      // there is no alarm to answer.
      if (!IsShown("Danger") || Find<StoryInterrupter>("Story/Hide")->IsUserGuideFinish()) return;
      Player.Press("Controls/Hold");
      // The button is held while the hunter comes out and until he is back at the lair.
      StepUntil([&] { return !isHunterAway(); });
      StepFor(1.5s);
      Photograph("story-hiding");
      ASSERT_FALSE(IsShown("Caught"));
      StepUntil(isHunterAway);
      Player.Release();
    }
  }

  void AnswerDish(bool rightly) {
    const auto& food = Find<LeftOrRightInterrupter>("Story/Hunt")->AllFish;
    const bool isFood = std::ranges::count(food, Find<Image>("Dishes/First")->GetSprite()) > 0;
    // Asked for a wrong answer, it refuses food and bites what is not food: with food and rightly
    // false, the comparison is false and Refuse is tapped.
    Player.Tap(isFood == rightly ? "Meal/Bite" : "Meal/Refuse");
    StepFor(0.4s);
  }
};

TEST_F(StoryTest, AChildWhoMakesMistakesIsLedToTheEnd) {
  StepFor(1s);
  Photograph("story-opening");

  Reach("Question");
  Player.Tap("Panel/Yes");
  StepFor(0.6s);
  EXPECT_TRUE(IsShown("ThinkAgain"));
  Photograph("story-Question-wrong");
  StepFor(2s);
  Player.Tap("Panel/No");
  ExpectLesson("Question", "很久以后");

  Reach("Match");
  // Noted before the drag, to show that a wrong piece returns to where it lay.
  const Vector3 place = Find("Puzzle/Sponge")->Position();
  Player.Drag("Puzzle/Sponge", "Puzzle/Shadow");
  EXPECT_TRUE(IsShown("LookAgain"));
  EXPECT_THAT(Find("Puzzle/Sponge")->Position(), IsNear(place));
  Photograph("story-Match-wrong");
  Player.Drag("Puzzle/Trilobite", "Puzzle/Shadow");
  ExpectLesson("Match", "三条");

  Reach("Scratch");
  RubTheSand();
  ExpectLesson("Scratch", "是奇虾");

  Reach("Hide");
  WaitUntilShown("Danger/Advice");
  Photograph("story-alarm");
  // The button is deliberately not held at this first alarm, so that the hunter catches the child.
  WaitUntilShown("Caught");
  Photograph("story-caught");
  Player.Tap("Caught/Retry");
  SneakHome();
  ExpectLesson("Hide", "安全");

  Reach("Hunt");
  AnswerDish(false);
  // Which mistake was made depends on the first dish, but exactly one of the two popups must show.
  ASSERT_NE(IsShown("BitStone"), IsShown("MissedFood"));
  Photograph("story-Hunt-wrong");
  Player.Tap(IsShown("BitStone") ? "BitStone/Retry" : "MissedFood/Retry");
  // No dish is answered after the retry, so the time runs out.
  WaitUntilShown("OutOfTime");
  Player.Tap("OutOfTime/Retry");
  // The limit of 40 ends the loop even if the meal does not.
  for (int dish = 0; dish < 40 && IsShown("Meal"); ++dish) AnswerDish(true);
  ExpectLesson("Hunt", "吃饱啦");

  WaitUntilShown("Ending");
  StepFor(0.6s);
  Photograph("story-ending");
  Player.Tap("Ending/Panel/Home");
  WaitFor(SceneName::Home);
}

TEST_F(StoryTest, TheChildMayGoHomeWhileTimeStandsStillAndStartOver) {
  PlayUntilCaught();
  // Being caught stops the clock, and leaving the story must set it going again, or the home
  // screen would stand still.
  ASSERT_EQ(Clock::Scale(), 0);
  GoHome();
  EXPECT_EQ(Clock::Scale(), 1);

  Visit(SceneName::Story);
  // The opening caption shows that the story starts over instead of resuming at the hunter.
  EXPECT_THAT(Caption(), HasSubstr("五亿多年前"));
  GoHome();
}

}  // namespace
}  // namespace ObelModel
