/*
 * Checks the helpers that turn a click or pointer event on one of several controls into a task
 * yielding that control. The fixture's scene holds two buttons, one trigger without entries and
 * one with some, and its cancellation source is shared by the waits that take its token. The tests
 * start a wait, act as the player or cancel, and read the task's result directly.
 */
#include "presentation/buttons/event_trigger_ex.h"
#include "presentation/buttons/ui_button_helper.h"
#include "presentation/presentation_types.h"
#include "support/engine_test.h"

namespace ObelModel {
namespace {

class SelectionTest : public EngineTest {
 protected:
  SelectionTest() {
    AddPresentationTypes(Assembly::Model());
    // Egg has no entries, while Shell already has Click and Down. Its Down entry switches on the
    // Lamp, which starts inactive.
    OpenScene(R"([{"name": "Canvas", "behaviours": [{"type": "Canvas"}], "children": [
      {"name": "Yes", "position": [-300, 0], "behaviours": [{"type": "Image"}, {"type": "ButtonEx"}]},
      {"name": "No", "position": [-100, 0], "behaviours": [{"type": "Image"}, {"type": "ButtonEx"}]},
      {"name": "Egg", "position": [100, 0], "behaviours": [{"type": "Image"}, {"type": "EventTriggerEx"}]},
      {"name": "Shell", "position": [300, 0], "behaviours": [{"type": "Image"}, {"type": "EventTriggerEx",
        "Entries": [["Click", []], ["Down", [["Lamp", "SetActive", [true]]]]]}]},
      {"name": "Lamp", "active": false}]}])");
    yes = Find<ButtonEx>("Yes");
    no = Find<ButtonEx>("No");
  }

  Task<Ref<ButtonEx>> Select() const { return UIButtonHelper::SelectButton(cancellation.Token(), {yes, no}); }

  CancellationSource cancellation;
  Ref<ButtonEx> yes;
  Ref<ButtonEx> no;
};

TEST_F(SelectionTest, ConsecutiveWaitsEachGetTheirClickAndStripTheClickedButton) {
  int earlierListenerCalls = 0;
  yes->OnClick.AddListener([&] { ++earlierListenerCalls; });

  for (const Ref<ButtonEx>& button : {yes, no, yes}) {
    const auto selection = Select();
    // Frames passing without a click must not complete the wait.
    Step(3);
    EXPECT_FALSE(selection.IsCompleted());
    Player.Tap(button);
    EXPECT_EQ(selection.Result(), button);
  }
  // The first tap on yes runs this listener and then strips it, so the tap on yes in the third
  // round leaves the count at 1.
  EXPECT_EQ(earlierListenerCalls, 1);
}

TEST_F(SelectionTest, AMissingButtonIsLoggedAndTheOthersWork) {
  const auto selection = UIButtonHelper::SelectButton({}, {nullptr, no});
  EXPECT_THAT(TakeErrors(), ElementsAre("Button is null, check code"));
  Player.Tap(no);
  EXPECT_EQ(selection.Result(), no);
}

TEST_F(SelectionTest, CancellingFailsAWaitAtOnceUnlessItsClickIsMade) {
  const auto answered = Select();
  // This wait has its answer before the cancellation, which therefore cannot take the result away.
  // The second wait is still open and fails without a frame passing, as does one started
  // afterwards.
  no->OnClick.Invoke();
  const auto waiting = Select();
  cancellation.Cancel();

  EXPECT_EQ(answered.Result(), no);
  EXPECT_THROW(waiting.Result(), OperationCancelled);
  EXPECT_THROW(Select().Result(), OperationCancelled);
}

TEST_F(SelectionTest, TriggersAreSelectedByKindThroughTheirEntriesOrNewOnes) {
  const Ref<EventTriggerEx> egg = Find<EventTriggerEx>("Egg");
  const Ref<EventTriggerEx> shell = Find<EventTriggerEx>("Shell");
  const auto select = [&](PointerEventKind kind) {
    return EventTriggerHelper::SelectEventTrigger(cancellation.Token(), kind, {egg, shell});
  };

  const auto pressed = select(PointerEventKind::Down);
  const auto released = select(PointerEventKind::Up);
  Player.Press(shell);
  EXPECT_EQ(pressed.Result(), shell);
  // The wait joins the existing Down entry without replacing its calls, so the Lamp still lights.
  EXPECT_TRUE(Find("Lamp")->IsActiveSelf());
  EXPECT_FALSE(released.IsCompleted());
  // Egg gains a Down and an Up entry. Shell reuses its Down and gains only Up, which makes 3 with
  // Click.
  EXPECT_EQ(egg->Entries.size(), 2);
  EXPECT_EQ(shell->Entries.size(), 3);

  cancellation.Cancel();
  EXPECT_THROW(released.Result(), OperationCancelled);
}

}  // namespace
}  // namespace ObelModel
