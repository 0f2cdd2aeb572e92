/*
 * Runs waits of several scene behaviours through one table and checks whether each of them counts
 * real time or game time. Each entry brings its own scene, an action that starts the wait and a
 * probe for its end. The test plays the whole table once with game time stopped and once at double
 * speed, and steps so far that just one of the two clocks has passed the end. Scene and clock
 * scale are set up again for each entry.
 */
#include <functional>

#include "engine/tween/tween.h"
#include "framework/framework_types.h"
#include "scenes/answers/drop_select_behaviour.h"
#include "scenes/answers/seconds_2_hide_behavior.h"
#include "scenes/cards/extinction_drop.h"
#include "scenes/stage_test.h"

namespace ObelModel {
namespace {

// Declared ahead because FeedbackWait takes the fixture in its function types, while the fixture
// in turn returns a list of FeedbackWait.
class FeedbackWaitsTest;

/// A wait of 800 milliseconds, real or of game time, in a scene of its own: `Start` begins it, and `HasEnded` tells by
/// what the behaviour has done since.
struct FeedbackWait {
  const char* Name;
  // Selects which of the two expected results applies to the entry.
  bool IsRealTime;
  // A list of JSON objects without the enclosing brackets, as OpenStage takes it.
  std::string Objects;
  std::function<void(FeedbackWaitsTest&)> Start;
  // May act on the scene to find out, for example by tapping a button or completing tweens, so it
  // should be called just once per started wait.
  std::function<bool(FeedbackWaitsTest&)> HasEnded;
};

class FeedbackWaitsTest : public StageTest {
 protected:
  /// The medal is shown or hidden as the app's settings say.
  FeedbackWaitsTest() {
    CopySampleContent();
    AddFrameworkTypes(Assembly::Model());
  }

  static std::string Selection(const char* isRightAnswer) {
    // Both kinds of feedback add up to 800 ms: 0.4 s for the longer tween plus a wait of 400 ms.
    // Braces are doubled for Format, and {0} receives a bare true or false.
    return Format(R"({{"name": "Hud", "layer": "UI", "behaviours": [{{"type": "Canvas"}}], "children": [
    {{"name": "Question", "rect": {{}}, "behaviours": [{{"type": "SelectionBehavior", "IsRightAnswer": {0},
        "OnSuccess": [["Notes:Notes", "Add", ["won"]]], "Select": "Prompt", "WrongScale": "Mark",
        "RightPos": "Right", "WrongPos": "Wrong", "RightScale": "Star", "RightRotate": "Star",
        "RightScaleTime": 0.2, "RightRotateTime": 0.4, "WaitingRight": 400,
        "WrongScaleTime": 0.2, "WrongShakeTime": 0.4, "WrongWating": 400}}],
      "children": [{{"name": "Mark"}}, {{"name": "Star"}}, {{"name": "Prompt"}}, {1}, {2}]}}]}})",
                  isRightAnswer, ButtonAt(-300, "Right", "..:SelectionBehavior", "OnRightBtn"),
                  ButtonAt(300, "Wrong", "..:SelectionBehavior", "OnWrongBtn"));
  }

  static std::vector<FeedbackWait> Waits() {
    // Where a behaviour has its own delay setting, the entry sets it to 800 ms directly or splits
    // that time over several settings. New entries need the same total, or the steps in the test
    // no longer separate the two clocks.
    return {
        {"the shown wrong answer of a yes/no question", false,
         R"({"name": "Step", "layer": "UI", "behaviours": [{"type": "Canvas"}, {"type": "StoryInterrupter"}],
      "children": [{"name": "Panel", "rect": {}, "behaviours": [{"type": "StorySelection", "Interrupter": "Step",
          "TBL": "Praise", "ZXX": "Doubt", "Y": "Yes", "N": "No", "_rightAnswer": true, "_interval": 1,
          "_scaleTime": 0.1, "_shakeTime": 800}],
        "children": [{"name": "Praise"}, {"name": "Doubt"},)" +
             ButtonAt(-300, "Yes", "..:StorySelection", "OnYClick") + "," +
             ButtonAt(300, "No", "..:StorySelection", "OnNClick") + "]}]}",
         [](FeedbackWaitsTest& test) { test.Player.Tap("No"); },
         [](FeedbackWaitsTest&) {
           // Completed at once, the caption's tweens end where the last one leads: back to nothing after the wait.
           Tween::KillAllOf(Find("Doubt"), true);
           return Find("Doubt")->LocalScale() == Vector3(0);
         }},
        {"the praise of a right selection", true, Selection("true"),
         [](FeedbackWaitsTest& test) { test.Player.Tap("Right"); },
         [](FeedbackWaitsTest&) { return !IsShown("Question"); }},
        {"the shake of a wrong selection", true, Selection("true"),
         [](FeedbackWaitsTest& test) { test.Player.Tap("Wrong"); },
         [](FeedbackWaitsTest& test) {
           // Only once the feedback is over is an answer taken again.
           test.Player.Tap("Right");
           // An accepted answer hides the prompt at once, so a prompt that is still there means
           // the tap was ignored and the feedback is still running.
           return !IsShown("Prompt");
         }},
        {"a hint", true, R"({"name": "Hint", "active": false,
      "behaviours": [{"type": "Seconds2HideBehavior", "_waitTime": 800}]})",
         [](FeedbackWaitsTest&) { Find<Seconds2HideBehavior>("Hint")->AwaitHide(); },
         [](FeedbackWaitsTest&) { return !IsShown("Hint"); }},
        {"the sign of a wrong drop", false, R"({"name": "Fish"}, {"name": "Sign", "active": false},
      {"name": "Basket", "behaviours": [{"type": "DropSelectBehaviour", "WrongSign": "Sign", "DelayWrong": 800}]})",
         [](FeedbackWaitsTest&) { Find<DropSelectBehaviour>("Basket")->OnDropFailed(Find("Fish")); },
         [](FeedbackWaitsTest&) { return !IsShown("Fish/Sign"); }},
        {"a sprite held on a wrong place", false,
         R"({"name": "Home", "position": [4, 0]}, {"name": "Cave", "position": [-4, 0]}, {"name": "Mark"},)" +
             Piece("Fish", 0, R"({"type": "DragWrongDelayBehaviour", "SR": ".", "DragTo": "Home",
           "DistanceThreshold": 1, "DragTarget": ["Cave"], "WrongMark": "Mark", "WrongDuration": 0.3,
           "DelayActiveWrong": 250)"),
         [](FeedbackWaitsTest& test) { test.DragBy("Fish", {-4, 0}); },
         [](FeedbackWaitsTest&) { return Find("Fish")->Position() == Vector3(); }},
        {"the medal of the best score", false, R"({"name": "Hud", "layer": "UI", "behaviours": [{"type": "Canvas"}],
      "children": [{"name": "Slot", "behaviours": [{"type": "ExtinctionDrop", "Score": "Score", "Medal": "Medal",
          "MedalDelay": 800, "Shadow": "Shadow", "Icon": "Icon"}], "children": [
        {"name": "Shadow", "behaviours": [{"type": "Image"}]},
        {"name": "Frame", "children": [{"name": "Icon", "behaviours": [{"type": "Image"}]}]},
        {"name": "Score", "active": false, "behaviours": [{"type": "Label"}]},
        {"name": "Medal", "active": false, "behaviours": [{"type": "Image"}]}]}]})",
         [](FeedbackWaitsTest&) { Find<ExtinctionDrop>("Slot")->Settle(100, true).Detach(); },
         [](FeedbackWaitsTest&) { return IsShown("Medal"); }},
    };
  }
};

TEST_F(FeedbackWaitsTest, EachWaitCountsRealTimeOrGameTimeAsItsBehaviourSays) {
  // Game time stands still at scale 0 and runs twice as fast at scale 2.
  for (const auto& [scale, steppedFor, realTimeHasEnded, gameTimeHasEnded] :
       {std::tuple(0.0f, 960ms, true, false), {2.0f, 480ms, false, true}}) {
    // At scale 0 a step of 960 ms passes the 800 ms in real time, while game time stays at 0. At
    // scale 2 a step of 480 ms falls short in real time but gives 960 ms of game time.
    for (const FeedbackWait& wait : Waits()) {
      // Names the entry and the scale in a failure message, since all entries share the one
      // expectation below.
      SCOPED_TRACE(Format("{0} at scale {1}", wait.Name, scale));
      OpenStage(wait.Objects);
      // Set before the wait starts, so that the whole of it runs at this scale.
      Clock::SetScale(scale);
      Step();
      wait.Start(*this);
      StepFor(steppedFor);
      EXPECT_EQ(wait.HasEnded(*this), wait.IsRealTime ? realTimeHasEnded : gameTimeHasEnded);
      // After a round at scale 0 a game-time wait still has its full 800 ms to go. Back at normal
      // speed, the 2 s that follow are enough for it to end before the next stage is opened.
      Clock::SetScale(1);
      StepFor(2s);  // Every wait ends while its scene is open.
    }
  }
}

}  // namespace
}  // namespace ObelModel
