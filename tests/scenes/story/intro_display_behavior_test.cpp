/*
 * Checks that an introduction panel hides while a share made from it is open and returns
 * afterwards. The tap asks for a capture and opens the share page, and the panel stays at scale 0
 * until the page is left. Loading that page can fail, and the panel must then come back as well.
 */
#include "scenes/story/intro_display_behavior.h"

#include "engine/graphics/display.h"
#include "presentation/presentation_test.h"
#include "presentation/sharing/ui_share_component.h"
#include "scenes/scene_types.h"

namespace ObelModel {
namespace {

class IntroDisplayBehaviorTest : public PresentationTest {
 protected:
  IntroDisplayBehaviorTest() {
    Register(&AddSceneTypes);
    // Root is the panel itself, so hiding it scales the very object that the tests look at.
    WriteContent("intro.json", R"({"name": "Intro", "rect": {}, "behaviours": [{"type": "Image"}, {"type": "Button"},
      {"type": "IntroDisplayBehavior", "Share": ".", "Root": ".", "Name": "三叶虫", "BgIndex": 1,
       "IconUri": "Assets/Res/Art/Addressable/Atlas/Creatures/Big/Big0.png:trilobite"}]})");
    panel = Content::Load<SceneObject>("intro.json")->Instantiate(Find("PageRoot"));
  }

  Ref<SceneObject> panel;
};

TEST_F(IntroDisplayBehaviorTest, IsHiddenForAsLongAsItsOneShareLasts) {
  Display::Open();
  const auto captures = RecordEvent(EventIdType::CloseDisplayWhenCapture);
  Player.Tap(panel);
  // A second click during the same share must be ignored, which the single capture below confirms.
  panel->GetBehaviour<Button>()->OnClick.Invoke();
  StepUntilShown<UIShareComponent>();
  StepFor(0.6s);
  EXPECT_EQ(captures->size(), 1u);
  // The panel is hidden by its scale and not switched off.
  EXPECT_EQ(panel->LocalScale(), Vector3(0));

  const auto successes = RecordEvent(EventIdType::OnShareSuccess);
  Player.Tap("Targets/Feedwall");
  StepFor(0.6s);
  EXPECT_THAT(*successes, ElementsAre("2,3")) << "The share source of a creature's introduction is 2.";

  Player.Tap("Share/Back");
  StepUntil([this] { return panel->LocalScale() == Vector3(1); });
}

TEST_F(IntroDisplayBehaviorTest, ComesBackAfterAFailedShareAndCanTryAgain) {
  // Damaged content makes the share page fail to load.
  WriteContent(*Content::FileOf("UIEvolveShareComponent"), "damaged");
  // The second attempt shows that a failure also lifts the block on further clicks. Otherwise the
  // tap would do nothing and log no error.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Player.Tap(panel);
    StepFor(0.5s);
    EXPECT_THAT(TakeErrors(), testing::Not(IsEmpty()));
    EXPECT_EQ(panel->LocalScale(), Vector3(1));
  }
}

}  // namespace
}  // namespace ObelModel
