/*
 * Tests cards dragged from a scrolling list into a slot, for the quiz pair ExtinctionDrag and
 * ExtinctionDrop and for the pair PKDrag and PKDrop. Both pairs share one scene, into which their
 * behaviours are spliced as JSON text. Dropping only reports the card through the callbacks given
 * to Init; the slot changes when the test then accepts the card by a second call. The callbacks
 * log into one list, so their order can be checked as well as their arguments.
 */
#include "engine/core/text.h"
#include "engine/device/input.h"
#include "framework/helpers/scene_object_helper.h"
#include "scenes/cards/extinction_drop.h"
#include "scenes/cards/pk_drop.h"
#include "scenes/scene_types.h"
#include "support/framework_test.h"

namespace ObelModel {
namespace {

class CardsTest : public FrameworkTest {
 protected:
  CardsTest() { AddSceneTypes(Assembly::Model()); }

  /// A list along the bottom whose one card has the behaviour `card`, and above it a slot with the behaviour `slot`.
  void Open(const std::string& card, const std::string& slot) {
    // `slot` and `card` are the insides of JSON objects, without braces. `card` is followed by
    // more properties that start with a comma, so it must hold at least one property and must not
    // end in a comma itself.
    OpenScene(R"([{"name": "Canvas", "behaviours": [{"type": "Canvas"}], "children": [
      {"name": "Slot", "rect": {"AnchoredPosition": [0, 200], "SizeDelta": [150, 150]}, "behaviours": [
        {"type": "Image"}, {"type": "CreatureInfo"}, {)" +
              slot + R"(}], "children": [
        {"name": "Shadow", "behaviours": [{"type": "Image"}]},
        {"name": "Frame", "rect": {}, "children": [{"name": "Icon", "behaviours": [{"type": "Image"}]}]},
        {"name": "Level", "behaviours": [{"type": "Label"}]},
        {"name": "Score", "active": false, "behaviours": [{"type": "Label"}]},
        {"name": "Medal", "active": false, "behaviours": [{"type": "Image"}]}]},
      {"name": "List", "rect": {"AnchoredPosition": [0, -250], "SizeDelta": [600, 150]},
       "behaviours": [{"type": "ScrollView", "Content": "Content", "ScrollsVertically": false, "HasInertia": false}],
       "children": [{"name": "Content", "rect": {"SizeDelta": [2000, 150]}, "children": [
        {"name": "Cell", "rect": {}, "children": [{"name": "Card", "rect": {}, "behaviours": [
          {"type": "CreatureInfo", "_id": "12", "_instanceID": 34, "_level": 3},
          {)" +
              card + R"(, "DragParent": "Hand", "OriginParent": "Cell", "Scroll": "List", "Info": ".",
           "Icon": "./Picture", "Level": "./Text", "Name": "./Text"}], "children": [
          {"name": "Picture", "behaviours": [{"type": "Image"}]},
          {"name": "Text", "behaviours": [{"type": "Label", "Text": "Trilobite"}]}]}]}]}]},
      {"name": "Hand", "rect": "stretch"}]}])");
    Step();
  }

  Ref<ExtinctionDrop> OpenQuiz() {
    Open(R"("type": "ExtinctionDrag")", R"("type": "ExtinctionDrop", "QuestionID": "q", "GroupID": "g", "Info": ".",
      "Shadow": "Shadow", "Icon": "Icon", "Medal": "Medal", "Score": "Score")");
    // Makes one logger for each kind of event. The returned lambda keeps the label by value and
    // the fixture by pointer, so it may be called long after this function has returned.
    const auto record = [this](const char* what) {
      return [=, this](auto info, auto group, auto question) {
        calls.push_back(Format("{0} {1} [{2}] {3}", what, info->ID, group, question));
      };
    };
    const auto slot = Find<ExtinctionDrop>("Slot");
    slot->Init(record("cancel"), record("drop"));
    return slot;
  }

  // Shared by the callbacks of the card and the slot, which puts their calls into one sequence.
  std::vector<std::string> calls;
};

TEST_F(CardsTest, AQuizCardIsPulledIntoASlotWhichChangesOnlyWhenItIsAccepted) {
  const auto slot = OpenQuiz();
  const auto card = Find<ExtinctionDrag>("Card");
  card->bigSprite = New<Sprite>();
  card->smallSprite = New<Sprite>();
  card->Init([&](auto) { calls.emplace_back("pulled"); });
  EXPECT_FALSE(Input::IsMultiTouchEnabled());

  Player.Press(card);
  // More up than sideways, 15 against 9, so the card leaves the list and follows the pointer under
  // Hand.
  Player.MoveBy({9, 15});
  Player.MoveTo(slot);
  EXPECT_EQ(card->Owner().Parent(), Find("Hand"));
  EXPECT_THAT(ScreenPoint(card).Pixels, IsNear(ScreenPoint(slot).Pixels));
  EXPECT_EQ(card->Icon->GetSprite(), card->bigSprite);

  Player.Release();
  EXPECT_THAT(calls, ElementsAre("pulled", "drop 12 [] q"));
  // The card returns to its cell whether or not the slot accepts it, since nothing has been
  // accepted yet at this point.
  EXPECT_THAT(card->Owner().Position(), IsNear(Find("Cell")->Position()));
  EXPECT_EQ(Find("Content")->GetRect()->AnchoredPosition(), Vector2());
  // The drop was reported, but the slot holds nothing until Replace is called.
  EXPECT_TRUE(slot->Info->IsEmpty());

  slot->Replace();
  EXPECT_EQ(slot->Info->InstanceID, 34);
  // The card shows its big sprite while it is carried, and the slot takes over the small one.
  EXPECT_EQ(slot->Icon->GetSprite(), card->smallSprite);
  EXPECT_TRUE(Find("Frame")->IsActiveSelf() && !SceneObjectHelper::IsActive(Find("Shadow")));

  calls.clear();
  slot->DissAllowMulti = true;
  slot->Reset();
  // The first Reset has emptied the slot, so the second has no card to cancel and makes no call.
  slot->Reset();
  // Reset has also dropped the remembered card, so there is nothing to put in and the slot keeps
  // showing its shadow.
  slot->Replace();
  EXPECT_THAT(calls, ElementsAre("cancel 12 [g] q"));
  EXPECT_TRUE(!Find("Frame")->IsActiveSelf() && SceneObjectHelper::IsActive(Find("Shadow")));
}

TEST_F(CardsTest, ADragThatStartsSidewaysScrollsTheListInstead) {
  OpenQuiz();
  Player.Press("Card");
  // Equal shares of 12 count as sideways, so the gesture goes to the list. Its content moves by
  // -12 and then by -100, which makes -112.
  Player.MoveBy({-12, 12});
  Player.MoveBy({-100, 0});
  EXPECT_NEAR(Find("Content")->GetRect()->AnchoredPosition().x, -112, 0.01f);
  EXPECT_EQ(Find("Card")->Parent(), Find("Cell"));
}

TEST_F(CardsTest, AFingerOnACardStopsTheGlidingList) {
  OpenQuiz();
  // Gives the list a speed directly, as if it were gliding, so that the press alone must bring it
  // to a stop.
  Find<ScrollView>("List")->SetVelocity({-500, 0});
  Player.Press("Card");
  EXPECT_EQ(Find<ScrollView>("List")->Velocity(), Vector2());
}

TEST_F(CardsTest, SettlingShowsTheDigitsAndThenTheMedalOfTheBestScore) {
  const auto slot = OpenQuiz();
  // Leaves an earlier score without a medal behind, which the next call has to replace.
  Await(slot->Settle(7, false));
  const Task<> settling = slot->Settle(120, true);
  // The checks at 280 and 320 ms lie on either side of the medal's delay. By the first, the score
  // 120 is already written as one sprite tag for each digit.
  StepFor(280ms);
  EXPECT_EQ(slot->Score->Text(), "<sprite=1><sprite=2><sprite=0>");
  EXPECT_TRUE(Find("Score")->IsActiveSelf() && !Find("Medal")->IsActiveSelf());
  StepFor(40ms);
  EXPECT_TRUE(settling.IsCompleted() && Find("Medal")->IsActiveSelf());

  slot->Score = nullptr;
  // The missing label does not make the awaited call throw; the error is logged and the task still
  // ends.
  Await(slot->Settle(1, true));
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("NullReferenceError")));
}

TEST_F(CardsTest, APkSlotGivesUpItsCreatureForAnAcceptedCard) {
  Open(R"("type": "PKDrag", "Count": "./Text")", R"("type": "PKDrop", "Index": 2, "Icon": "Icon", "Level": "Level")");
  const auto slot = Find<PKDrop>("Slot");
  const auto card = Find<PKDrag>("Card");
  slot->Init([&](auto info, int index) { calls.push_back(Format("cancel {0} in {1}", info->ID, index)); },
             [&](auto info, int index) { calls.push_back(Format("drop {0} in {1}", info->ID, index)); });
  // The slot is empty, so this click cancels nothing and leaves no entry in the log.
  slot->OnClick();
  slot->SetSprite("5", 6, 1, nullptr);

  Player.Drag(card, slot);
  // Still the level of the old creature, since the drop has only been announced.
  EXPECT_EQ(slot->Level->Text(), "1");
  slot->AfterCheckSuccess();
  // The first call cancelled creature 5 and moved card 12 in. The card is used up by then, so
  // repeating the call changes nothing and logs nothing.
  slot->AfterCheckSuccess();
  EXPECT_THAT(calls, ElementsAre("drop 12 in 2", "cancel 5 in 2"));
  EXPECT_EQ(std::tuple(slot->Info->ID, slot->Level->Text(), card->Name->Text()), std::tuple("12", "3", ""));
  EXPECT_TRUE(card->Info->IsEmpty());
  EXPECT_TRUE(SceneObjectHelper::IsActive(Find("Icon")) && !SceneObjectHelper::IsActive(Find("Picture")));
}

}  // namespace
}  // namespace ObelModel
