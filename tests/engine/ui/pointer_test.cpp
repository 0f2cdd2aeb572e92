/*
 * Checks which object lies under a point and which events a finger then causes. Some tests open a
 * scene and ask HitAt for names. The others attach triggers through Record, move one or two
 * fingers, and compare the order of the entries in log, while last keeps the latest event for a
 * closer look. Events of a child reach a trigger on its parent, as Fin and Fish show.
 */
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer/event_trigger.h"
#include "engine/ui/pointer/hit_test.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

/// Catches the pointer only on the left half of the screen.
class LeftHalf : public Graphic {
  // Nothing is drawn, so only CatchesPointer decides whether this graphic is hit.
  void Paint(DrawList& /*list*/) override {}
  bool CatchesPointer(Vector2 point, const Ref<Camera>& /*camera*/) override { return point.x < 812; }
};

class PointerTest : public EngineTest {
 protected:
  static std::string HitAt(float x, float y) {
    const Ref<SceneObject> hit = HitTest({x, y}).Object;
    // The word stands for an empty result, so tests can compare a miss like any name.
    return hit ? hit->Name() : "nothing";
  }

  void Record(const std::string& name, std::initializer_list<PointerEventKind> kinds) {
    const Ref<EventTrigger> trigger = Find(name)->AddBehaviour<EventTrigger>();
    for (const PointerEventKind kind : kinds) {
      // The name and kind are copied into the listener, which outlives this call and the loop.
      trigger->EntryFor(kind)->Callback.AddListener([=, this](const PointerEvent& event) {
        const std::string entry = Format("{0} {1}", name, kind);
        // A drag may report on many frames, so an entry equal to the latest one is not repeated.
        // The event itself is still kept in last.
        if (log.empty() || log.back() != entry) log.push_back(entry);
        last = event;
      });
    }
  }
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  /// A fish and a rock in the scene, at the pixels (412, 375) and (1212, 375).
  void OpenSea() {
    // The camera shows 3.75 units above its middle on 375 pixels, so a unit is 100 pixels and x =
    // -4 lies at 812 - 400.
    OpenScene(R"([
      {"name": "Camera", "behaviours": [{"type": "Camera", "OrthographicSize": 3.75}]},
      {"name": "Fish", "position": [-4, 0], "children": [{"name": "Fin", "behaviours": [{"type": "BoxCollider"}]}]},
      {"name": "Rock", "position": [4, 0], "behaviours": [{"type": "BoxCollider"}]}])");
    using enum PointerEventKind;
    // Rock is not asked to record drags, so a drag that begins on it would leave no entry for
    // that.
    Record("Fish", {Down, Up, Click, BeginDrag, Drag, EndDrag, Drop});
    Record("Rock", {Down, Up, Click, Drop});
  }

  std::vector<std::string> log;
  PointerEvent last;
};

TEST_F(PointerTest, HitsGraphicsAndCollidersInDrawingOrder) {
  OpenScene(R"([
    {"name": "Front", "layer": "UI", "behaviours": [{"type": "Canvas", "SortingOrder": 1}], "children": [
      {"name": "Badge", "behaviours": [{"type": "Image"}]}]},
    {"name": "Back", "layer": "UI", "behaviours": [{"type": "Canvas"}], "children": [
      {"name": "Early", "behaviours": [{"type": "Image"}]},
      {"name": "Late", "layer": "Default", "behaviours": [{"type": "Image"}]},
      {"name": "Caption", "behaviours": [{"type": "Label", "Text": "鱼"}]}]},
    {"name": "Top", "behaviours": [{"type": "Canvas"}], "layer": "Hidden", "children": [
      {"name": "Toast", "behaviours": [{"type": "Image"}]}]},
    {"name": "Raised", "behaviours": [{"type": "BoxCollider"}, {"type": "SpriteRenderer", "SortingOrder": 100}]},
    {"name": "Near", "position": [0, 0, -1], "behaviours": [{"type": "BoxCollider"}]},
    {"name": "Far", "behaviours": [{"type": "BoxCollider"}]},
    {"name": "Sea", "behaviours": [{"type": "Camera", "Layers": ["Default"]}]},
    {"name": "Ui", "position": [50, 0], "behaviours": [{"type": "Camera", "Depth": 1, "Layers": ["UI"]}]}])");
  Step();

  // Each object is hidden once it is hit, which uncovers the next. Toast's canvas is on a layer
  // that neither camera shows, and it comes first. Badge wins by its canvas's sorting order, and
  // Late by being the later sibling. Raised wins over Near by sorting order, and Near over Far by
  // distance. Caption lies above Late but is never hit, as the label lets the pointer through.
  for (const char* name : {"Toast", "Badge", "Late", "Early", "Raised", "Near", "Far"}) {
    EXPECT_EQ(HitAt(812, 375), name);
    Find(name)->SetActive(false);
  }
  EXPECT_EQ(HitAt(812, 375), "nothing");
}

TEST_F(PointerTest, PassesThroughWhatIsClippedFilteredOrScaledAway) {
  // The scene names this type, so it has to be known before the scene is opened.
  Assembly::Model().Add<LeftHalf>();
  OpenScene(R"([{"name": "Canvas", "behaviours": [{"type": "Canvas"}], "children": [
    {"name": "Page", "rect": "stretch", "behaviours": [{"type": "Image"}]},
    {"name": "Mask", "rect": "stretch", "behaviours": [{"type": "LeftHalf"}]},
    {"name": "Window", "rect": {"SizeDelta": 100}, "behaviours": [{"type": "Clipper"}], "children": [
      {"name": "Tall", "rect": {"SizeDelta": [100, 600]}, "behaviours": [{"type": "Image"}]}]},
    {"name": "Glass", "rect": "stretch", "behaviours": [{"type": "Image", "ReceivesPointer": false}]},
    {"name": "Shrunk", "rect": "stretch", "scale": 0, "behaviours": [{"type": "Image"}]}]}])");

  // Glass and Shrunk lie above but are passed by: one refuses the pointer and the other has no
  // size.
  EXPECT_EQ(HitAt(812, 375), "Tall");
  // This is 125 above the middle, where Tall would reach but Window clips it at 50. Left of 812
  // the mask catches the point, and right of it the page below does.
  EXPECT_EQ(HitAt(800, 500), "Mask");
  EXPECT_EQ(HitAt(820, 500), "Page");
  Find<Canvas>("Canvas")->SetEnabled(false);
  EXPECT_EQ(HitAt(812, 375), "nothing");
}

TEST_F(PointerTest, CanvasKeepsTheReferenceWidthOnEveryScreenWithOrWithoutACamera) {
  OpenScene(R"([
    {"name": "Canvas", "behaviours": [{"type": "Canvas"}], "children": [
      {"name": "Corner", "rect": {"AnchorMin": 1, "AnchorMax": 1, "Pivot": 1}, "behaviours": [{"type": "Image"}]}]},
    {"name": "Camera", "position": [7, 3], "rotation": 20, "behaviours": [{"type": "Camera"}]}])");
  // Half the reference width of 1624, so a canvas unit becomes half a pixel and the height is 600
  // * 2 = 1200.
  Screen::Resize(812, 600);

  for (const bool hasCamera : {true, false}) {
    Find("Camera")->SetActive(hasCamera);
    Step();
    EXPECT_THAT(Find("Canvas")->GetRect()->Size(), IsNear(Vector2(1624, 1200)));
    // The corner image is 100 units, here 50 pixels, and so starts at x = 762. The camera's shift
    // and turn must make no difference.
    EXPECT_EQ(HitAt(764, 552), "Corner");
    EXPECT_EQ(HitAt(760, 552), "nothing");
  }
}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnOneObjectAndSurvivesATremble) {
  OpenSea();
  Player.Press("Fin");
  // Such a small move starts no drag, so the click survives.
  Player.MoveBy({4, 4});
  Player.Release();
  EXPECT_THAT(TakeLog(), ElementsAre("Fish Down", "Fish Up", "Fish Click"));

  // The press hit nothing, so the release over the rock gives it neither Up nor Click.
  Player.Drag({812, 375}, "Rock");
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(PointerTest, ADragDropsBeforeItEndsAndEndsBeforeItsOwnClick) {
  OpenSea();
  Player.Drag("Fin", "Rock");
  EXPECT_THAT(TakeLog(),
              ElementsAre("Fish Down", "Fish BeginDrag", "Fish Drag", "Fish Up", "Rock Drop", "Fish EndDrag"));
  // The dragged object is the one with the trigger, not the child that was pressed.
  EXPECT_EQ(last.Dragged, Find("Fish"));
  EXPECT_EQ(last.Hovered, Find("Rock"));
  EXPECT_EQ(last.PressCamera, Find<Camera>("Camera"));
  EXPECT_THAT(last.PressPosition, IsNear(Vector2(412, 375)));

  // 28 pixels are enough for a drag but still end on the fish. So it gets its click after EndDrag,
  // and it is not dropped on itself.
  Player.Drag("Fin", {440, 375});
  EXPECT_THAT(TakeLog(),
              ElementsAre("Fish Down", "Fish BeginDrag", "Fish Drag", "Fish Up", "Fish EndDrag", "Fish Click"));
}

TEST_F(PointerTest, NothingIsDroppedOnceTheDraggedObjectIsGone) {
  OpenSea();
  Player.Press("Fin");
  Player.MoveTo("Rock");
  Find("Fish")->Destroy();
  Step();
  // Throws away the entries of the drag so far, so that only the release is judged.
  TakeLog();

  Player.Release();
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(PointerTest, FingersAreIndependentButOnlyOneDragsAnObject) {
  OpenSea();
  Finger second(*this, 1);
  Player.Press("Fin");
  Player.MoveBy({0, 200});
  TakeLog();

  second.Tap("Rock");
  // The first finger still drags the fish, so this one gives it Down and Up but no drag, and the
  // rock gets no Drop.
  second.Drag("Fin", "Rock");
  EXPECT_THAT(TakeLog(), ElementsAre("Rock Down", "Rock Up", "Rock Click", "Fish Down", "Fish Up"));
}

TEST_F(PointerTest, HoveringCoversAnObjectWithAllBelowIt) {
  OpenScene(R"([{"name": "Canvas", "behaviours": [{"type": "Canvas"}], "children": [
    {"name": "Card", "rect": {"SizeDelta": 300}, "behaviours": [{"type": "Image"}], "children": [
      {"name": "Icon", "behaviours": [{"type": "Image"}]}]}]}])");
  for (const char* name : {"Card", "Icon"}) Record(name, {PointerEventKind::Enter, PointerEventKind::Exit});

  // The card reaches from 662 to 962 and the icon only from 762 to 862, so the finger starts on
  // the card alone. Moving onto the icon does not leave the card, and lifting the finger leaves
  // the child first.
  Player.Press({700, 375});
  Player.MoveTo("Icon");
  Player.Release();
  EXPECT_THAT(log, ElementsAre("Card Enter", "Icon Enter", "Icon Exit", "Card Exit"));
}

TEST_F(PointerTest, AFailingListenerLeavesThePointerWorking) {
  OpenScene(R"([{"name": "Canvas", "behaviours": [{"type": "Canvas"}], "children": [
    {"name": "Pad", "behaviours": [
      {"type": "Image"}, {"type": "EventTrigger", "Entries": [["Up", [["Lamp", "SetActive", [true]]]]]}]},
    {"name": "Lamp", "active": false}]}])");
  Find<EventTrigger>("Pad")->EntryFor(PointerEventKind::Down)->Callback.AddListener([](const PointerEvent&) {
    throw Error("Jammed");
  });

  // The Down listener throws and its error is reported, yet the Up that follows still lights the
  // lamp.
  Player.Tap("Pad");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Jammed")));
  EXPECT_TRUE(Find("Lamp")->IsActiveSelf());
}

}  // namespace
}  // namespace Engine
