/*
 * Drags pieces onto places and checks where they end up, what gets reported and what stays locked
 * afterwards. Stages are built from JSON in which a piece's behaviour is left open for further
 * text to be appended. Most distances are chosen just inside or just outside a threshold, and the
 * timed cases step to either side of a delay. Successes and failures arrive as notes, which are
 * emptied when taken.
 */
#include "engine/graphics/sprite_renderer.h"
#include "scenes/answers/draggable_obj.h"
#include "scenes/answers/drop_select_behaviour.h"
#include "scenes/stage_test.h"

namespace ObelModel {
namespace {

class DragAnswersTest : public StageTest {
 protected:
  /// "Fish" at the origin, with its place at (4, 0).
  void OpenPlacement(const std::string& behaviour) {
    // `behaviour` must come without its closing brace, because more properties are appended to it
    // here. The result is still open when it goes to Piece.
    OpenStage(R"({"name": "Home", "position": [4, 0]}, {"name": "Cave", "position": [-4, 0]},
      {"name": "Mark", "scale": 10},)" +
              Piece("Fish", 0, behaviour + R"(, "SR": ".", "DragTo": "Home", "DistanceThreshold": 1,
        "OnSuccess": [["Notes:Notes", "Add", ["won"]]], "OnFailed": [["Notes:Notes", "Add", ["lost"]]])"));
  }

  static Vector2 PlaceOf(const char* path) { return Find(path)->Position(); }
};

TEST_F(DragAnswersTest, ItemsFillTheFirstFreeSlotInReachUntilTheGroupIsComplete) {
  const std::string item = R"({"type": "DragItemBegaviour", "Group": "Group", "SR": ".")";
  OpenStage(R"({"name": "Far", "position": [3, 1]}, {"name": "Near", "position": [3, 0]},
    {"name": "Group", "behaviours": [{"type": "DragGroupBehaviour", "Targets": ["Far", "Near"], "Threshold": 1.5,
      "OnSuccess": [["Notes:Notes", "Add", ["won"]]]}]},)" +
            Piece("Fish", 0, item) + "," + Piece("Crab", -2, item));

  Player.Press("Fish");
  // The pointer goes far off the screen, but the sprite stops at the limit of the area it may be
  // dragged in.
  Player.MoveBy({-5000, 5000}, 4);
  EXPECT_THAT(PlaceOf("Fish"), IsNear(Vector2(-7.6f, 3.2f)));
  // A held sprite is drawn at order 100, above the others, and gets its former order 3 back on
  // release.
  EXPECT_EQ(Find<SpriteRenderer>("Fish")->SortingOrder, 100);
  Player.Release();
  EXPECT_EQ(PlaceOf("Fish"), Vector2());
  EXPECT_EQ(Find<SpriteRenderer>("Fish")->SortingOrder, 3);

  // Dropped at (3, 0), the fish is 0 away from Near and 1 away from Far. Far still wins, since it
  // comes first in Targets and lies within 1.5.
  DragBy("Fish", {3, 0});
  // A placed item no longer moves; the check of its position below depends on that.
  DragBy("Fish", {-3, 0});
  EXPECT_EQ(PlaceOf("Far/Fish"), Vector2(3, 1));
  EXPECT_THAT(TakeNotes(), IsEmpty());
  // The crab lands at (3, 1), right on Far, but that slot is taken. Near is 1 away and gets it,
  // which completes the group.
  DragBy("Crab", {5, 1});
  EXPECT_EQ(PlaceOf("Near/Crab"), Vector2(3, 0));
  EXPECT_THAT(TakeNotes(), ElementsAre("won"));
}

TEST_F(DragAnswersTest, ASpriteGoesBackUntilItIsDroppedOnItsPlace) {
  OpenPlacement(R"({"type": "DragToBehavior")");
  // The place is at x = 4, so these drops are 1.1 and 1.0 away; the comparison with the threshold
  // of 1 is strict.
  for (const float way : {2.9f, 3.0f}) {
    DragBy("Fish", {way, 0});
    EXPECT_EQ(PlaceOf("Fish"), Vector2()) << "A drop exactly at the threshold is not close enough.";
  }
  DragBy("Fish", {3.1f, 0});
  // Once placed at 3.1, 0.9 away from its goal, the sprite is locked. This drag therefore adds no
  // further "lost".
  DragBy("Fish", {-3, 0});
  EXPECT_EQ(PlaceOf("Fish"), Vector2(4, 0));
  EXPECT_THAT(TakeNotes(), ElementsAre("lost", "lost", "won"));
}

TEST_F(DragAnswersTest, AWrongPlaceHoldsTheSpriteAWhileAndSendsItHomeEvenIfItIsPickedUp) {
  OpenPlacement(R"({"type": "DragWrongDelayBehaviour", "DragTarget": ["Cave"], "WrongMark": "Mark")");
  // Near no place at all, the sprite returns at once, without the hold that a wrong place brings.
  DragBy("Fish", {0, 2});
  EXPECT_EQ(PlaceOf("Fish"), Vector2());

  // Ends 0.5 away from Cave, so the sprite snaps onto that wrong place and is held there.
  DragBy("Fish", {-3.5f, 0});
  StepFor(0.9s);
  EXPECT_EQ(PlaceOf("Fish"), Vector2(-4, 0));
  EXPECT_THAT(TakeNotes(), IsEmpty());
  // Carries the held sprite from -4 to 4, exactly onto Home. It may rest there, but it counts as
  // "lost" and not as "won", because the earlier mistake is still being played out.
  DragBy("Fish", {8, 0});
  StepFor(1.9s);
  EXPECT_THAT(PlaceOf("Fish"), IsNear(Vector2(4, 0)));
  EXPECT_EQ(Find("Mark")->LocalScale(), Vector3(1));
  EXPECT_THAT(TakeNotes(), ElementsAre("lost"));

  // Brings the time since the wrong drop to 3.1 s, by when the sprite is back at its start and the
  // mark is hidden with its scale restored in x and y.
  StepFor(0.3s);
  EXPECT_EQ(PlaceOf("Fish"), Vector2());
  EXPECT_FALSE(IsShown("Mark"));
  EXPECT_EQ(Find("Mark")->LocalScale(), Vector3(10, 10, 0));

  DragBy("Fish", {3.5f, 0});
  EXPECT_EQ(PlaceOf("Fish"), Vector2(4, 0));
  // A right drop also moves the place object itself, from x = 4 to x = 400.
  EXPECT_EQ(PlaceOf("Home"), Vector2(400, 0));
  EXPECT_THAT(TakeNotes(), ElementsAre("won"));
}

TEST_F(DragAnswersTest, AStoryDragStaysWhereItIsDroppedAndHoldsStillUnderTwoFingers) {
  OpenStage(R"({"name": "Mouth", "position": [4, 0]},)" + Piece("Food", 0, R"({"type": "StoryDrag",
    "_dragTarget": "Mouth", "_threshold": 1, "_onSucess": [["Notes:Notes", "Add", ["won"]]])"));
  DragBy("Food", {2, 0});
  Player.Press("Food");
  Finger second(*this, 1);
  second.Press({10, 10});
  // With two fingers down the piece must ignore this move, although the first finger alone would
  // drag it.
  Player.MoveBy({150, 0}, 4);
  Player.Release();
  second.Release();
  EXPECT_THAT(PlaceOf("Food"), IsNear(Vector2(2, 0)));

  // From 2 to 3.1 leaves 0.9 to the mouth, under the threshold of 1, so the food is taken and
  // hidden.
  DragBy("Food", {1.1f, 0});
  EXPECT_FALSE(IsShown("Food"));
  EXPECT_THAT(TakeNotes(), ElementsAre("won"));
}

TEST_F(DragAnswersTest, ADraggedRectangleIsBroughtBackInsideAndOnlyATapIsAClick) {
  OpenStage(R"({"name": "Hud", "layer": "UI", "behaviours": [{"type": "Canvas"}], "children": [
    {"name": "Card", "rect": {"AnchorMin": 0, "AnchorMax": 0, "Pivot": 0},
     "behaviours": [{"type": "Image"}, {"type": "DraggableObj"}]}]})");
  int clicks = 0;
  Find<DraggableObj>("Card")->OnClick = [&] { ++clicks; };

  // Anchors and pivot at 0 make the position that of the lower left corner. The card is gripped 50
  // units in from it, so dragging to (250, 150) gives (200, 100). The second goal lies outside,
  // and the card stops at the border.
  for (const auto& [to, place] : {std::pair(Vector2(250, 150), Vector2(200, 100)), {{1500, 700}, {650, 246.367f}}}) {
    Player.Drag("Card", to);
    EXPECT_THAT(Find("Card")->GetRect()->AnchoredPosition(), IsNear(place));
    EXPECT_EQ(clicks, 0);
    Player.Tap("Card");
    // Reads the counter and resets it, so the next round starts from 0 again.
    EXPECT_EQ(std::exchange(clicks, 0), 1);
  }
}

TEST_F(DragAnswersTest, ACollectorGathersWiredDropsAndMarksTheLatestMistake) {
  OpenStage(R"({"name": "Home", "position": [4, 0]}, {"name": "Shelf", "position": [-5, 2]},
    {"name": "Sign", "active": false},
    {"name": "Basket", "behaviours": [{"type": "DropSelectBehaviour", "PutPositions": ["Shelf"], "WrongSign": "Sign",
      "DelayWrong": 1000, "OnSucces": [["Notes:Notes", "Add", ["put"]]]}]},)" +
            Piece("Fish", 1, R"({"type": "DragToBehavior", "SR": ".", "DragTo": "Home", "DistanceThreshold": 1,
      "OnSuccess": [{"Target": "Basket:DropSelectBehaviour", "Method": "OnDropSuccess", "Link": "."}],
      "OnFailed": [{"Target": "Basket:DropSelectBehaviour", "Method": "OnDropFailed", "Link": "."}])"));
  // The second mistake comes at 0.7 s and the check at 1.4 s. The sign outlives the 1000 ms of the
  // first mistake, so each new mistake starts the delay afresh; it ends at 1.7 s.
  for (int i = 0; i < 2; ++i) {
    DragBy("Fish", {0, 2});
    StepFor(0.7s);
    EXPECT_TRUE(IsShown("Fish/Sign"));
  }
  StepFor(0.4s);
  EXPECT_FALSE(IsShown("Sign"));

  DragBy("Fish", {3, 0});
  EXPECT_EQ(PlaceOf("Shelf/Fish"), Vector2(-5, 2));
  // Shelf is the only position, so a second success finds none left and throws. Its "put" is noted
  // all the same, because the event is raised before that.
  EXPECT_THROW(Find<DropSelectBehaviour>("Basket")->OnDropSuccess(Find("Home")), IndexOutOfRangeError);
  EXPECT_THAT(TakeNotes(), ElementsAre("put", "put"));
}

}  // namespace
}  // namespace ObelModel
