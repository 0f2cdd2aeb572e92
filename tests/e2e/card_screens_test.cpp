/*
 * Plays the two card games through the pointer, the quiz about extinction and the PK against a
 * rival, and reads the outcome from the labels on the screen. `CardScreenTest` holds what both
 * share: finding a card in the scrolling tray, pulling it out, dropping it on a slot and
 * finishing. The derived fixtures add the slots and a full round of their game. A card must be in
 * the tray to be placed, and three or six slots must be filled before `Finish`, which waits for
 * the result.
 */
#include <set>

#include "e2e/game_test.h"
#include "engine/core/text.h"
#include "engine/ui/pointer/pointer_router.h"

namespace ObelModel {
namespace {

using testing::Contains;
using testing::Not;
using testing::SizeIs;

using Names = std::vector<std::string>;

// The twelve cards of the tray, six in each list. Tests pick them by position: the first three for
// one round and the last three for the next.
const Names Extinct{"三叶虫", "奇虾", "海口鱼", "甲胄鱼", "鱼石螈", "梁龙"};
const Names Living{"海绵", "水母", "鹦鹉螺", "海星", "腔棘鱼", "海龟"};

/// Plays the tray and the buttons that the quiz and PK share.
class CardScreenTest : public GameTest {
 protected:
  // Opens no card scene yet, as a PK test may visit another scene first.
  void SetUp() override {
    GameTest::SetUp();
    PassTutorial();
  }

  static std::string NameOn(const Ref<SceneObject>& face) {
    return face->FindChild("Name")->GetBehaviour<Label>()->Text();
  }
  /// Empty for an empty slot.
  static std::string NameIn(const std::string& slot) {
    // The face of an empty slot is hidden, so its label is not read and cannot give an old name.
    return IsShown(slot + "/Face") ? NameOn(Find(slot + "/Face")) : "";
  }

  // Gives the faces that are active and lie within 560 units of the tray's middle. A hidden face
  // or one near the edge is left out, so a card returned from here can be pressed.
  static std::vector<Ref<SceneObject>> FacesInView() {
    const float middle = ScreenPoint("Hud/Tray").Pixels.x;
    std::vector<Ref<SceneObject>> faces;
    for (const auto& cell : Find("Viewport/Content")->Children()) {
      const Ref<SceneObject> face = cell->FindChild("Card/Face");
      if (face->IsActiveSelf() && std::abs(ScreenPoint(face).Pixels.x - middle) < 560 * Unit()) faces.push_back(face);
    }
    return faces;
  }

  /// Scrolls to the tray's end and back to its start, until `isWanted` accepts a card on the way.
  Ref<SceneObject> Browse(const std::function<bool(const Ref<SceneObject>&)>& isWanted) {
    // Looks at five places: where the tray is now, after one and two drags to the left, and after
    // one and two back to the right. The last step moves by 0 and is there for its look at the
    // cards. Null comes back when no card was accepted.
    for (const float way : {-1.0f, -1.0f, 1.0f, 1.0f, 0.0f}) {
      for (const auto& face : FacesInView()) {
        if (isWanted(face)) return face;
      }
      Player.Press("Hud/Tray");
      Player.MoveBy({way * 700 * Unit(), 0}, 10);
      StepFor(0.3s);
      Player.Release();
      StepFor(0.5s);
    }
    return nullptr;
  }

  // Accepts no card, which makes `Browse` go the whole way and leave the tray at its start. Cards
  // seen at more than one stop count once in the set.
  std::set<std::string> NamesInTray() {
    std::set<std::string> names;
    Browse([&](const auto& face) {
      names.insert(NameOn(face));
      return false;
    });
    return names;
  }

  // Moves vertically by twice the drag threshold, enough to begin a drag. The pointer stays down,
  // so the caller has to move on and release it.
  void PullOut(const std::string& name) {
    Player.Press(Browse([&](const auto& face) { return NameOn(face) == name; }));
    Player.MoveBy({0, 2 * PointerRouter::DragThreshold});
  }

  void Put(const std::string& name, const std::string& slot) {
    PullOut(name);
    Player.MoveTo(slot, 4);
    Player.Release();
  }

  // Needs all slots filled; otherwise the result does not appear and the wait cannot succeed.
  void Finish() {
    Player.Tap("Progress/Finish");
    WaitUntilShown("Hud/Result");
    StepFor(0.5s);
  }

 private:
  // One unit is a pixel on a screen 1624 wide; at 812 wide it is half a pixel, so distances scale
  // with the window.
  static float Unit() { return Screen::Size().x / 1624; }
};

class ExtinctionTest : public CardScreenTest {
 protected:
  void SetUp() override {
    CardScreenTest::SetUp();
    Visit(SceneName::Extinction);
  }

  // Fills the slots 1 to 3 on both sides from the names 0 to 2. Both lists need three names or
  // more, and the cards must still be in the tray.
  void Answer(const Names& extinct, const Names& living) {
    for (int i = 0; i < 3; ++i) {
      Put(extinct[i], Format("Extinct/{0}", i + 1));
      Put(living[i], Format("Living/{0}", i + 1));
    }
  }
};

TEST_F(ExtinctionTest, EachCardIsEitherInTheRecyclingTrayOrInOneSlot) {
  Photograph("quiz-empty");
  // Fewer cells than the twelve cards proves that cells are reused while scrolling.
  EXPECT_LT(Find("Viewport/Content")->Children().size(), 12);
  EXPECT_THAT(NamesInTray(), SizeIs(12));

  // The title is no slot, so this card must return to the tray. The count of 11 further down would
  // be 10 if it were lost.
  Put("海绵", "Hud/Title");
  Put("奇虾", "Extinct/1");
  PullOut("海龟");
  Player.MoveTo(ScreenPoint("Extinct/3").Pixels + Vector2(70, -90), 4);
  Photograph("quiz-drag");
  // Slot 1 is taken already. The new card must replace the old one, which goes back to the tray.
  Player.MoveTo("Extinct/1");
  Player.Release();
  EXPECT_EQ(NameIn("Extinct/1"), "海龟");
  EXPECT_THAT(NamesInTray(), testing::AllOf(SizeIs(11), Not(Contains("海龟"))));

  // One slot out of six is filled, so the button must do nothing and no score may appear.
  Player.Tap("Progress/Finish");
  StepFor(1s);
  EXPECT_FALSE(IsShown("Extinct/1/Score"));

  // A tap on a filled slot sends its card back, leaving six cards still to place.
  Player.Tap("Extinct/1");
  EXPECT_EQ(NameIn("Extinct/1"), "");
  EXPECT_EQ(TextOf("Progress/Text"), "还差 6 张");
  EXPECT_THAT(NamesInTray(), SizeIs(12));
}

TEST_F(ExtinctionTest, AnswersAreScoredAndPutRightAndTheQuizIsPlayedAgain) {
  // The third cards are swapped between the sides. That leaves four right answers at 10 points
  // each, hence 40 below.
  Answer({Extinct[0], Extinct[1], Living[2]}, {Living[0], Living[1], Extinct[2]});
  StepFor(0.3s);
  Photograph("quiz-full");
  Finish();
  Photograph("quiz-settled");
  EXPECT_EQ(TextOf("Result/Headline"), "得了 40 分");
  // Digits are drawn as sprites, one tag for each: a right answer shows 10 and a wrong one shows
  // 0.
  EXPECT_EQ(TextOf("Extinct/1/Score"), "<sprite=1><sprite=0>");
  EXPECT_EQ(TextOf("Extinct/3/Score"), "<sprite=0>");
  EXPECT_EQ(TextOf("Extinct/3/Score/Verdict"), "还活着");
  EXPECT_EQ(TextOf("Living/3/Score/Verdict"), "灭绝了");
  EXPECT_TRUE(IsShown("Extinct/1/Medal"));
  // A wrong card gets no medal, and the prize is kept for a round without mistakes.
  EXPECT_FALSE(IsShown("Extinct/3/Medal") || IsShown("Result/Prize"));
  // After the result a tap no longer takes the card out.
  Player.Tap("Extinct/1");
  EXPECT_EQ(NameIn("Extinct/1"), Extinct[0]);

  Player.Tap("Result/Again");
  EXPECT_FALSE(IsShown("Extinct/1/Face") || IsShown("Extinct/1/Medal") || IsShown("Extinct/1/Score"));
  // The other three names of each list, all on the right side: six times 10 makes 60.
  Answer({Extinct.begin() + 3, Extinct.end()}, {Living.begin() + 3, Living.end()});
  Finish();
  Photograph("quiz-perfect");
  EXPECT_EQ(TextOf("Result/Headline"), "得了 60 分");
  EXPECT_TRUE(IsShown("Result/Prize"));
  GoHome();
}

TEST_F(ExtinctionTest, TheChildMayGoHomeBeforeAMedalIsShown) {
  Answer(Extinct, Living);
  // Does not use `Finish`, because the point is to leave while the result is still being shown.
  // The new visit must start with all twelve cards in the tray.
  Player.Tap("Progress/Finish");
  GoHome();
  Visit(SceneName::Extinction);
  EXPECT_THAT(NamesInTray(), SizeIs(12));
}

class PkTest : public CardScreenTest {
 protected:
  // Slots and rivals are numbered from 1, while the names of a team start at 0.
  static std::string Slot(int number) { return Format("Board/{0}/Slot", number); }
  static std::string Rival(int number) { return NameOn(Find(Format("Board/{0}/Rival", number))); }

  /// Returns the result's two lines.
  std::string Play(const Names& team, const std::string& moment) {
    for (int i = 0; i < 3; ++i) Put(team[i], Slot(i + 1));
    Finish();
    Photograph(moment);
    // The two labels are joined with nothing between them, which is why the expected texts run on
    // after the exclamation mark.
    return TextOf("Result/Headline") + TextOf("Result/Detail");
  }
};

TEST_F(PkTest, ASlotIsFilledReplacedAndCancelledAndARaisedCreatureIsStronger) {
  Visit(SceneName::Evolve);
  std::vector<Ref<SceneObject>> pair = Find("Sea/Creatures")->Children();
  // Leaves the trilobites of the sea. Dragging the first onto the second raises the level before
  // the PK reads the strength.
  std::erase_if(pair, [](const auto& creature) { return creature->Name() != "trilobite"; });
  Player.Drag(At(pair, 0), At(pair, 1));
  GoHome();
  Visit(SceneName::PK);
  Photograph("pk-empty");

  Put("海龟", Slot(2));
  EXPECT_EQ(TextOf(Slot(2) + "/Face/Strength/Text"), "5");
  PullOut("三叶虫");
  Player.MoveTo(ScreenPoint(Slot(1)).Pixels + Vector2(30, -130), 14);
  Photograph("pk-drag");
  Player.MoveTo(Slot(2));
  Player.Release();
  EXPECT_EQ(NameIn(Slot(2)), "三叶虫");
  // The label must change from the 5 of the first card to the 4 of the raised trilobite, so a
  // strength left over from the replaced card would show.
  EXPECT_EQ(TextOf(Slot(2) + "/Face/Strength/Text"), "4");
  EXPECT_THAT(NamesInTray(), testing::AllOf(SizeIs(11), Not(Contains("三叶虫"))));

  Player.Tap(Slot(2));
  EXPECT_EQ(NameIn(Slot(2)), "");
  Put("三叶虫", Slot(3));
  EXPECT_EQ(NameIn(Slot(3)), "三叶虫");
  GoHome();
}

TEST_F(PkTest, TheResultFollowsTheNumbers) {
  Visit(SceneName::PK);
  EXPECT_EQ(Play({"梁龙", "鱼石螈", "奇虾"}, "pk-won"), "你赢啦！赢 3 场，平 0 场，输 0 场");
  EXPECT_TRUE(IsShown(Slot(1) + "/Medal") && IsShown("Result/Prize"));

  Player.Tap("Result/Again");
  // The team copies the rival's three creatures slot by slot, so the numbers are equal and all
  // three matches are drawn. The names are read from the board before the first card is placed.
  EXPECT_EQ(Play({Rival(1), Rival(2), Rival(3)}, "pk-even"), "打成平手！赢 0 场，平 3 场，输 0 场");
  EXPECT_FALSE(IsShown(Slot(1) + "/Medal") || IsShown("Result/Prize"));

  Player.Tap("Result/Again");
  // One win against two defeats loses the game. The fixed teams rely on the rivals staying the
  // same after "Again".
  EXPECT_EQ(Play({"海绵", "海口鱼", "梁龙"}, "pk-lost"), "对手赢了，再加油！赢 1 场，平 0 场，输 2 场");
  EXPECT_TRUE(IsShown("Board/1/Rival/Medal"));
}

}  // namespace
}  // namespace ObelModel
