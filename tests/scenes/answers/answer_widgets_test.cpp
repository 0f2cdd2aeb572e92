/*
 * Plays through the answer widgets of a scene: picking, choosing between two buttons, choosing an
 * animation, scaling by slider, a scaling button and a hint that hides itself. Each test opens a
 * stage from JSON, acts by pointer or by direct calls, and steps time to points just before and
 * just after a wait runs out. Outcomes are wired to a Notes object, and taking the notes also
 * empties them, so each check sees only what happened since the last one.
 */
#include "engine/scene/world.h"
#include "scenes/answers/seconds_2_hide_behavior.h"
#include "scenes/answers/select_animation_behaviour.h"
#include "scenes/answers/slider_scale_behavior.h"
#include "scenes/stage_test.h"

namespace ObelModel {
namespace {

class AnswerWidgetsTest : public StageTest {
 protected:
  // `isRightAnswer` is pasted in as a bare JSON literal, "true" or "false". The wrong feedback
  // lasts 0.3 s of shaking plus 200 ms, 0.5 s in all; the right one lasts 0.8 s of rotation plus
  // 200 ms, 1.0 s in all. The shorter scale tweens run inside those times.
  void OpenSelection(const std::string& isRightAnswer) {
    OpenStage(R"({"name": "Hud", "layer": "UI", "behaviours": [{"type": "Canvas"}], "children": [
      {"name": "Question", "rect": {}, "behaviours": [{"type": "SelectionBehavior", "IsRightAnswer": )" +
              isRightAnswer + R"(,
          "OnSuccess": [["Notes:Notes", "Add", ["won"]]], "Select": "Prompt",
          "WrongScale": "Mark", "RightPos": "Right", "WrongPos": "Wrong", "RightScale": "Star", "RightRotate": "Star",
          "RightScaleTo": 2, "RightScaleTime": 0.5, "RightRotateTo": [0, 0, 90], "RightRotateTime": 0.8, "WaitingRight": 200,
          "WrongScaleTo": 3, "WrongScaleTime": 0.2, "WrongShakeStrength": [5, 5], "WrongShakeTime": 0.3, "WrongWating": 200}],
        "children": [{"name": "Mark"}, {"name": "Star"}, {"name": "Prompt"},)" +
              ButtonAt(-300, "Right", "..:SelectionBehavior", "OnRightBtn") + "," +
              ButtonAt(300, "Wrong", "..:SelectionBehavior", "OnWrongBtn") + "]}]}");
  }
};

TEST_F(AnswerWidgetsTest, AWrongPickCanBeRepeatedAndARightOneLocks) {
  OpenStage(R"({"name": "Mark", "active": false},
    {"name": "Stone", "position": [-2, 0], "behaviours": [{"type": "BoxCollider"},
      {"type": "PickBehavior", "WrongSprite": "Mark", "OnSuccess": [["Notes:Notes", "Add", ["stone"]]]}]},
    {"name": "Fish", "position": [2, 0], "behaviours": [{"type": "BoxCollider"},
      {"type": "Animator", "States": [{"Name": "Idle"}, {"Name": "Start2End"}]},
      {"type": "PickBehavior", "WrongSprite": "Mark", "OnSuccess": [["Notes:Notes", "Add", ["fish"]]],
       "IsRightPick": true, "Lerp2Sprite": "."}]})");
  // Game time stands still from here on, so the mark can disappear only if its wait counts real
  // time.
  Clock::SetScale(0);
  Player.Tap("Stone");
  StepFor(0.8s);
  Player.Tap("Stone");
  EXPECT_TRUE(IsShown("Mark"));
  // This is 1.1 s after the first tap and only 0.3 s after the second, and the mark must be gone
  // by now.
  StepFor(0.3s);
  EXPECT_FALSE(IsShown("Mark"));

  Player.Tap("Fish");
  // The right pick has already locked the fish, so this tap adds no second "fish" note. The stone,
  // a wrong pick, noted both of its taps.
  Player.Tap("Fish");
  EXPECT_EQ(Find<Animator>("Fish")->CurrentState(), "Start2End");
  EXPECT_THAT(TakeNotes(), ElementsAre("stone", "stone", "fish"));
}

TEST_F(AnswerWidgetsTest, ASelectionShowsOneMistakeAndEndsWithTheAnswer) {
  // With the setting "false" the button named Wrong is the answer, so both buttons play both
  // parts.
  for (const auto [setting, answer, mistake] : {std::tuple("true", "Right", "Wrong"), {"false", "Wrong", "Right"}}) {
    OpenSelection(setting);
    Player.Tap(mistake);
    StepFor(0.35s);
    // At 0.35 s the 0.5 s of wrong feedback is still running, so even the right answer is ignored
    // and the prompt stays.
    Player.Tap(answer);
    EXPECT_TRUE(IsShown("Prompt"));
    EXPECT_EQ(Find("Mark")->LocalPosition(), Find(mistake)->LocalPosition());

    StepFor(0.2s);
    // At 0.55 s the feedback is over, yet repeating the same mistake starts no new one. If it did,
    // the answer tapped next would be dropped.
    Player.Tap(mistake);
    EXPECT_EQ(Find("Mark")->LocalScale(), Vector3(3));
    Player.Tap(answer);
    // 0.9 s falls between the end of the tweens at 0.8 s and the end of the wait at 1.0 s: the
    // star has its final scale, but success is not reported yet.
    StepFor(0.9s);
    EXPECT_FALSE(IsShown("Prompt"));
    EXPECT_EQ(Find("Star")->LocalScale(), Vector3(2));
    EXPECT_THAT(TakeNotes(), IsEmpty());

    StepFor(0.2s);
    EXPECT_FALSE(IsShown("Question"));
    EXPECT_THAT(TakeNotes(), ElementsAre("won"));
  }
}

TEST_F(AnswerWidgetsTest, TheSceneMayCloseInTheMiddleOfTheFeedback) {
  OpenSelection("true");
  Player.Tap("Right");
  World::Get().CloseScene();
  // Runs past the 1.0 s the feedback would have taken, so whatever is still pending has to cope
  // with its objects being gone.
  StepFor(2s);
}

TEST_F(AnswerWidgetsTest, AChosenAnimationIsJudgedWhenItHasPlayedAndAnUnknownOneBlocksNothing) {
  // Dive has a clip named Swim of 2 s, while the state Swim has one of 1.2 s. The timings below
  // hold only if the wait uses the 1.2 s.
  OpenStage(R"({"name": "Fish", "behaviours": [
    {"type": "SelectAnimationBehaviour", "Animator": ".", "RightName": "Swim",
     "OnSuccess": [["Notes:Notes", "Add", ["won"]]], "OnFailed": [["Notes:Notes", "Add", ["lost"]]]},
    {"type": "Animator", "States": [{"Name": "Idle"}, {"Name": "Walk", "Clip": {"Length": 0.5}},
      {"Name": "Swim", "Clip": {"Length": 1.2}}, {"Name": "Dive", "Clip": {"Name": "Swim", "Length": 2}}]}]})");
  const Ref<SelectAnimationBehaviour> question = Find<SelectAnimationBehaviour>("Fish");
  question->OnSelect("Fly");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Fly")));

  question->OnSelect("Walk");
  // Ignored because Walk is still playing; only Walk is judged, once its 0.5 s are over.
  question->OnSelect("Swim");
  StepFor(0.6s);
  EXPECT_THAT(TakeNotes(), ElementsAre("lost"));

  question->OnSelect("Swim");
  StepFor(1.1s);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  StepFor(0.2s);
  // The right answer was judged at 1.2 s, and from then on a choice neither adds a note nor
  // changes the state.
  question->OnSelect("Walk");
  EXPECT_THAT(TakeNotes(), ElementsAre("won"));
  EXPECT_EQ(question->Animator->CurrentState(), "Swim");
}

TEST_F(AnswerWidgetsTest, ASliderScalesEachTargetOverItsOwnRange) {
  OpenStage(R"({"name": "Fin"}, {"name": "Leg"}, {"name": "Hud", "layer": "UI", "behaviours": [{"type": "Canvas"}],
    "children": [{"name": "Slider", "rect": {"SizeDelta": [400, 50]}, "behaviours": [{"type": "Image"},
      {"type": "Slider", "OnValueChanged": [[".:SliderScaleBehavior", "OnValueChanged"]]},
      {"type": "SliderScaleBehavior", "Slider": ".", "Targets": ["Fin", "Leg"], "ScaleFrom": [1, 0], "ScaleTo": [3, 4],
       "SliderMaxPercent": [0.5, 1], "OnSuccess": [["Notes:Notes", "Add", ["won"]]]}]}]})");
  Player.Press("Slider");
  // The pointer moves from the middle to 300 of 400 units, a value of 0.75. Fin completes its
  // range at 0.5 and stays at 3, while Leg is at 0 + 4 * 0.75 = 3. Success has to wait for Leg to
  // reach 4.
  Player.MoveBy({100, 0});
  EXPECT_THAT(Find("Fin")->LocalScale(), IsNear(Vector3(3)));
  EXPECT_THAT(Find("Leg")->LocalScale(), IsNear(Vector3(3)));
  EXPECT_THAT(TakeNotes(), IsEmpty());
  Player.MoveBy({200, 0});
  EXPECT_THAT(TakeNotes(), ElementsAre("won"));

  Find<SliderScaleBehavior>("Slider")->ScaleTo.pop_back();
  // The pointer is now at 100 of 400, a value of 0.25, which would give Fin a scale of 2. With
  // lists of unequal length nothing is scaled, so Fin keeps its 3.
  Player.MoveBy({-400, 0});
  EXPECT_THAT(TakeErrors(), ElementsAre("Wrong config, check inspector"));
  EXPECT_THAT(Find("Fin")->LocalScale(), IsNear(Vector3(3)));
}

TEST_F(AnswerWidgetsTest, AScalingButtonClicksWhereverItIsReleased) {
  OpenStage(R"({"name": "Shell", "behaviours": [{"type": "BoxCollider"},
    {"type": "StoryButtonScaleBehaviour", "_sacleTo": 0.8, "_onClick": [["Notes:Notes", "Add", ["click"]]]}]})");
  Player.Press("Shell");
  Player.MoveBy({500, 0});
  EXPECT_EQ(Find("Shell")->LocalScale(), Vector3(0.8f));
  Player.Release();
  EXPECT_EQ(Find("Shell")->LocalScale(), Vector3(1));
  EXPECT_THAT(TakeNotes(), ElementsAre("click"));
}

TEST_F(AnswerWidgetsTest, AHintHidesItsTimeAfterTheFirstCall) {
  OpenStage(R"({"name": "Hint", "active": false, "behaviours": [{"type": "Seconds2HideBehavior", "_waitTime": 500}]})");
  // The calls come at 0, 0.3 and 0.6 s. The first one hides the hint at 0.5 s and the second does
  // not extend that. Nor does it start a wait of its own, which would hide the hint at 0.8 s,
  // before the last check at 0.9 s.
  for (const bool isShown : {true, false, true}) {
    Find<Seconds2HideBehavior>("Hint")->AwaitHide();
    StepFor(0.3s);
    EXPECT_EQ(IsShown("Hint"), isShown);
  }
}

}  // namespace
}  // namespace ObelModel
