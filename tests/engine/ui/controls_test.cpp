/*
 * Plays a finger on buttons, toggles, sliders, scratch cards and scroll views and checks their
 * values, listeners and layout. Each test describes its objects as JSON, which OpenCanvas wraps in
 * a scene with a camera and a canvas, then finds the control by name and moves Player over it.
 * Expected values follow from pixel positions around the middle of the screen. Scroll view tests
 * share a fixture that opens one view before each of them.
 */
#include "engine/core/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scratch_card.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class ControlsTest : public EngineTest {
 protected:
  /// One unit of the canvas is a pixel, and its middle is at (812, 375).
  void OpenCanvas(std::string_view children) {
    // Doubled braces come out of Format as single ones, while children is inserted as it is and so
    // uses plain JSON braces. It lands inside an array, so it may hold several objects separated
    // by commas.
    OpenScene(Format(R"([{{"name": "Camera", "behaviours": [{{"type": "Camera"}}]}},
                         {{"name": "Canvas", "behaviours": [{{"type": "Canvas"}}], "children": [{0}]}}])",
                     children));
    Step();
  }
};

TEST_F(ControlsTest, ButtonRunsWiredThenAddedListenersWhileInteractable) {
  OpenCanvas(
      R"({"name": "Go", "behaviours": [{"type": "Image"}, {"type": "Button", "OnClick": [["Lamp", "SetActive", [true]]]}]},
                {"name": "Lamp", "active": false})");
  const Ref<Button> button = Find<Button>("Go");
  std::vector<bool> lampWhenCalled;
  // Notes whether the lamp is already on, which shows that the listener wired in the scene ran
  // before this one.
  button->OnClick.AddListener([&] { lampWhenCalled.push_back(Find("Lamp")->IsActiveSelf()); });

  button->SetInteractable(false);
  Player.Tap(button);
  button->SetInteractable(true);
  // The release is away from the button, so this makes no click, and neither does the tap while it
  // was not interactable. Only the last tap adds an entry.
  Player.Drag(button, {100, 100});
  Player.Tap(button);
  EXPECT_THAT(lampWhenCalled, ElementsAre(true));

  Find("Lamp")->SetActive(false);
  // This removes the listeners added in code; the wired one stays and lights the lamp again.
  button->OnClick.RemoveAllListeners();
  Player.Tap(button);
  EXPECT_TRUE(Find("Lamp")->IsActiveSelf());
  EXPECT_EQ(lampWhenCalled.size(), 1);
}

TEST_F(ControlsTest, ToggleReportsChangesOnly) {
  OpenCanvas(R"({"name": "Sound", "behaviours": [{"type": "Image"}, {"type": "Toggle", "Checkmark": "Tick"}]},
                {"name": "Tick"})");
  const Ref<Toggle> toggle = Find<Toggle>("Sound");
  std::vector<bool> values;
  toggle->OnValueChanged.AddListener([&](bool on) { values.push_back(on); });
  EXPECT_FALSE(Find("Tick")->IsActiveSelf());

  Player.Tap(toggle);
  // The toggle is already on after the tap, so setting the same value reports nothing.
  toggle->SetOn(true);
  EXPECT_TRUE(Find("Tick")->IsActiveSelf());
  Player.Tap(toggle);
  EXPECT_THAT(values, ElementsAre(true, false));
}

TEST_F(ControlsTest, SliderJumpsToAPressButNotWhenTakenByItsHandle) {
  OpenCanvas(R"({"name": "Track", "rect": {"SizeDelta": [400, 40]},
                 "behaviours": [{"type": "Image"}, {"type": "Slider", "Fill": "Fill", "Handle": "Handle"}],
                 "children": [{"name": "Fill", "rect": "stretch"},
                              {"name": "Handle", "rect": {"SizeDelta": 60}, "behaviours": [{"type": "Image"}]}]})");
  const Ref<Slider> slider = Find<Slider>("Track");
  float reported = -1;
  slider->OnValueChanged.AddListener([&](float value) { reported = value; });

  // The track runs from 612 to 1012, so 712 is 100 of 400 pixels along it: 0.25.
  Player.Tap({712, 375});
  EXPECT_NEAR(reported, 0.25, 1e-4);
  EXPECT_NEAR(slider->Fill->Size().x, 100, 0.1);

  // The handle is 60 wide around 712, so 732 is on it. The grip stays 20 off its middle, and
  // moving 100 pixels adds 0.25. A jump to the finger would have ended at 0.55. Leaving the track
  // upwards or downwards does not matter.
  Player.Drag({732, 375}, {832, 200});
  EXPECT_NEAR(reported, 0.5, 1e-4);
  Player.Drag("Handle", {1600, 375});
  // Far beyond the track, the value stops at 1 and the handle at the right end, 1012.
  EXPECT_EQ(reported, 1);
  EXPECT_NEAR(ScreenPoint("Handle").Pixels.x, 1012, 0.1);
}

TEST_F(ControlsTest, ScratchCardCountsTheAreaAlongAStrokeOnce) {
  OpenCanvas(
      R"({"name": "Card", "rect": {"SizeDelta": 400}, "behaviours": [{"type": "ScratchCard", "BrushRadius": 50}]})");
  const Ref<ScratchCard> card = Find<ScratchCard>("Card");
  std::vector<float> reports;
  card->OnProgress.Add([&](float progress) { reports.push_back(progress); });

  for (int pass = 0; pass < 2; ++pass) {
    Player.Drag({615, 375}, {1100, 375}, 1);
    // A stroke of 100 pixels in height across a card of 400 by 400 clears a quarter of it. The
    // second pass goes over the same area and must add nothing.
    EXPECT_NEAR(card->Progress(), 0.25, 0.01);
  }
  card->EraseAll();
  // Progress may never be reported as falling, and clearing the rest ends it at exactly 1.
  EXPECT_TRUE(std::ranges::is_sorted(reports));
  EXPECT_EQ(reports.back(), 1);
}

/// A vertical view whose content can travel from 0 to 1600.
class ScrollViewTest : public ControlsTest {
 protected:
  ScrollViewTest() {
    // The content hangs from the top edge of the view, so its y is 0 at the top and grows as it
    // moves up; 2000 of content in 400 of view leaves 1600. The item covers all the content, so a
    // press on the view lands on a button.
    OpenCanvas(R"({"name": "View", "rect": {"SizeDelta": 400}, "behaviours": [
      {"type": "Image"}, {"type": "Clipper"}, {"type": "ScrollView", "Content": "Content", "ScrollsHorizontally": false}],
      "children": [{"name": "Content",
        "rect": {"AnchorMin": [0, 1], "AnchorMax": [1, 1], "Pivot": [0.5, 1], "SizeDelta": [0, 2000]},
        "children": [{"name": "Item", "rect": "stretch", "behaviours": [{"type": "Image"}, {"type": "Button"}]}]}]})");
    view = Find<ScrollView>("View");
  }

  float Travelled() const { return view->Content->AnchoredPosition().y; }

  Ref<ScrollView> view;
};

TEST_F(ScrollViewTest, FollowsADragOnItsAxisAndTakesItFromAButton) {
  int clicks = 0;
  Find<Button>("Item")->OnClick.AddListener([&] { ++clicks; });
  Vector2 reported;
  view->OnValueChanged.AddListener([&](Vector2 position) { reported = position; });

  Player.Press({812, 300});
  Player.MoveBy({50, 160}, 4);
  // Once the view takes over the drag, the button loses its pressed shade before the finger is
  // lifted.
  EXPECT_EQ(Find<Graphic>("Item")->Shade(), Color());
  // Holding still lets the speed of the drag die away, so the release starts no glide.
  StepFor(0.5s);
  Player.Release();
  StepFor(0.5s);
  EXPECT_THAT(view->Content->AnchoredPosition(), IsNear(Vector2(0, 160)));
  // The reported position runs from 1 at the top to 0 at the bottom: 1 - 160 / 1600 = 0.9.
  EXPECT_NEAR(reported.y, 0.9, 1e-4);
  EXPECT_EQ(clicks, 0);

  Player.Tap("View");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, GlidesToRestAfterAFlingEvenWhileTheGameIsPaused) {
  Clock::SetScale(0);
  Player.Drag({812, 200}, {812, 400}, 8);
  StepFor(4s);
  // The finger moved only 200, so the rest is glide, and it ends before the content does.
  EXPECT_GT(Travelled(), 500);
  EXPECT_LT(Travelled(), 1600);
  EXPECT_EQ(view->Velocity(), Vector2());

  const float before = Travelled();
  view->SetVelocity({0, 1000});
  // A press stops the glide at once, before the new speed has moved anything.
  Player.Tap("View");
  EXPECT_EQ(Travelled(), before);

  view->HasInertia = false;
  Player.Drag({812, 200}, {812, 400}, 8);
  StepFor(1s);
  EXPECT_NEAR(Travelled(), before + 200, 0.01);
}

TEST_F(ScrollViewTest, SpringsBackFromItsEndsOrStopsAtThem) {
  for (const bool isElastic : {true, false}) {
    view->IsElastic = isElastic;
    view->Content->SetAnchoredPosition({0, 0});
    Player.Press({812, 500});
    Player.MoveBy({0, -200}, 4);
    // Pulling 200 past the top moves an elastic view by less than 100, and the other one not at
    // all.
    EXPECT_EQ(Travelled() < 0, isElastic);
    EXPECT_GT(Travelled(), -100);
    Player.Release();
    StepFor(2s);
    EXPECT_EQ(Travelled(), 0);

    // Fast enough to run into the far end, where both kinds must come to rest exactly.
    view->SetVelocity({0, 9000});
    StepFor(3s);
    EXPECT_EQ(Travelled(), 1600);
  }
}

}  // namespace
}  // namespace Engine
