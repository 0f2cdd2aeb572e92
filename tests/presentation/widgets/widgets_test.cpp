/*
 * Checks small widgets by opening scenes that consist of little more than the widget and reading
 * back sizes, texts and active flags. The two pictures written by the fixture differ in size, so a
 * width is enough to tell which one is shown. Several widgets act only on a change or need some
 * frames to settle, which is why the order of the calls and the number of steps matter in these
 * tests.
 */
#include "engine/graphics/text/overlay.h"
#include "presentation/presentation_types.h"
#include "presentation/widgets/fps_display.h"
#include "presentation/widgets/sprite_swap.h"
#include "presentation/widgets/tab_group.h"
#include "presentation/widgets/text_fit.h"
#include "support/framework_test.h"

namespace ObelModel {
namespace {

class WidgetsTest : public FrameworkTest {
 protected:
  WidgetsTest() {
    AddPresentationTypes(Assembly::Model());
    WriteContent("small.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"></svg>)");
    WriteContent("large.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40"></svg>)");
  }
};

TEST_F(WidgetsTest, SpriteSwapShowsSizesAndHidesItsTarget) {
  OpenScene(R"([
    {"name": "Card", "behaviours": [{"type": "SpriteSwap", "_sprites": ["small.svg", "large.svg"]}, {"type": "Image"}]},
    {"name": "Apple", "behaviours": [{"type": "SpriteSwap", "_sprites": ["small.svg", "large.svg"]}, {"type": "SpriteRenderer"}]}])");
  const Ref<SpriteSwap> swap = Find<SpriteSwap>("Card");
  const Ref<Image> image = Find<Image>("Card");

  // Index 0 on a fresh swap sets no sprite, although small.svg stands at that place.
  swap->SetIndex(0);
  EXPECT_FALSE(image->GetSprite());
  swap->SetIndex(1);
  // The list has two entries, so 0 and 1 pick a sprite and 2, one past the end, hides the target.
  // 3 is ignored and leaves index 1 with the large picture.
  swap->SetIndex(3);
  EXPECT_EQ(swap->Index(), 1);
  EXPECT_EQ(image->Rectangle().Size(), Vector2(80, 40));

  swap->SetIndex(2);
  EXPECT_FALSE(image->GetSprite());
  EXPECT_FALSE(image->Owner().IsActiveSelf());
  // Shows a sprite directly and brings the hidden target back, but leaves the index at 2.
  EXPECT_EQ(swap->SetSprite(0)->Name(), "small");
  EXPECT_TRUE(image->Owner().IsActiveSelf());
  EXPECT_EQ(swap->Index(), 2);

  // The same swap also drives a sprite renderer when its object has no image.
  Find<SpriteSwap>("Apple")->SetIndex(1);
  EXPECT_EQ(Find<SpriteRenderer>("Apple")->GetSprite()->Name(), "large");
}

TEST_F(WidgetsTest, ButtonStatesSetLookAndInteractionOnChangesOnly) {
  OpenScene(R"([{"name": "Tab", "behaviours": [{"type": "Image"}, {"type": "ButtonStateEx", "_setNativeSize": true,
      "_activeImage": "large.svg", "_inactiveImage": "small.svg", "_withText": true, "_text": "Caption",
      "_activeText": "已选", "_activeColor": "#FF0000", "_inactiveColor": "#0000FF"}]},
    {"name": "Caption", "behaviours": [{"type": "Label", "Text": "选择"}]}])");
  const Ref<ButtonStateEx> button = Find<ButtonStateEx>("Tab");
  const Ref<Label> caption = Find<Label>("Caption");
  using enum ButtonState;
  // The steps build on each other. The first state changes nothing, so the width of 100 and the
  // plain caption are those of the scene. Inactive states change the tint but not the words: the
  // caption stays as it was in the second step and keeps the active text in the fourth.
  const struct {
    ButtonState State;
    float Width;
    bool IsInteractable;
    const char* Text;
    Color Tint;
  } steps[] = {
      {ActivateInteractive, 100, true, "选择", {}},
      {InActiveUnInteraction, 20, false, "选择", {0, 0, 1}},
      {ActivationUnInteraction, 80, false, "已选", {1, 0, 0}},
      {InActiveInteractive, 20, true, "已选", {0, 0, 1}},
      {ActivateInteractive, 80, true, "已选", {1, 0, 0}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(EnumName(step.State));
    button->SetState(step.State);
    EXPECT_EQ(button->Owner().GetRect()->Size().x, step.Width);
    EXPECT_EQ(button->IsInteractable(), step.IsInteractable);
    EXPECT_EQ(caption->Text(), step.Text);
    EXPECT_EQ(caption->Tint(), step.Tint);
  }
  // A value beyond the four states throws before anything is changed, so the button stays
  // interactable from the last step.
  EXPECT_THROW(button->SetState(static_cast<ButtonState>(4)), ArgumentOutOfRangeError);
  EXPECT_TRUE(button->IsInteractable());
}

TEST_F(WidgetsTest, TabGroupStartsAtItsStoredIndexAndClampsLaterOnes) {
  OpenScene(R"([{"name": "Tabs", "behaviours": [
      {"type": "TabGroup", "_tabs": ["P0", "P1", "P2"], "_withBtn": true, "_btns": ["B0", "B1", "B2"], "_index": 1}]},
    {"name": "P0"}, {"name": "P1", "active": false}, {"name": "P2"},
    {"name": "B0", "behaviours": [{"type": "Image"}, {"type": "ButtonStateEx"}]},
    {"name": "B1", "behaviours": [{"type": "Image"}, {"type": "ButtonStateEx"}]},
    {"name": "B2", "behaviours": [{"type": "Image"}, {"type": "ButtonStateEx"}]}])");
  const Ref<TabGroup> tabs = Find<TabGroup>("Tabs");
  // The scene leaves P0 and P2 active and P1 inactive, against the stored index 1, so asking for
  // tab 1 first shows that the pages are brought into line. Later, 9 is clamped to 2 and -1 to 0.
  for (const auto& [asked, shown] : {std::pair(1, 1), std::pair(0, 0), std::pair(9, 2), std::pair(-1, 0)}) {
    tabs->SetTab(asked);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(tabs->GetTab(i)->IsActiveSelf(), i == shown);
      // The buttons have to follow the pages, with exactly one of them active.
      EXPECT_EQ(Find<ButtonStateEx>("B" + std::to_string(i))->State(),
                i == shown ? ButtonState::ActivateInteractive : ButtonState::InActiveInteractive);
    }
  }
}

TEST_F(WidgetsTest, TextFitBringsACharacterDownToPunctuationAndThenRests) {
  // Three characters fit a line.
  OpenScene(R"([{"name": "Text", "rect": {"SizeDelta": 95}, "behaviours": [{"type": "TextFit", "FontSize": 30}]}])");
  // At size 30 three characters take 90 of the 95 units, and a fourth would need 120.
  const Ref<TextFit> label = Find<TextFit>("Text");
  // Where a wrapped line would begin with punctuation, the character before it is brought down by
  // a line break. Nothing is inserted when the next line starts with an ordinary character, when
  // the text itself breaks before the punctuation, or when the text begins with it.
  const std::pair<const char*, const char*> cases[] = {
      {"三叶虫在海里", "三叶虫在海里"},
      {"三叶虫《书》", "三叶\n虫《书》"},
      {"三叶虫《书\n鹦鹉螺《画", "三叶\n虫《书\n鹦鹉\n螺《画"},
      {"三叶虫\n，好", "三叶虫\n，好"},
      {"，三叶", "，三叶"},
      // Tags take no room and are never split.
      {"<b>三叶</b>虫《书》", "<b>三叶</b>\n虫《书》"},
      {"三叶<b>虫</b>《书》", "三叶<b>\n虫</b>《书》"},
      {"三叶虫<color=#FF7A59>《书》</color>", "三叶\n虫<color=#FF7A59>《书》</color>"},
      {"三叶虫<b>在</b>海里", "三叶虫<b>在</b>海里"},
  };
  for (const auto& [text, fitted] : cases) {
    label->SetText(text);
    Step(10);
    const std::string settled = label->Text();
    // The widget reads text that it has changed itself, so further frames must not add another
    // break.
    Step(10);
    EXPECT_EQ(label->Text(), settled);
    EXPECT_EQ(settled, fitted);
  }
}

TEST_F(WidgetsTest, FpsDisplayClosesATenthOfTheGapEachFrame) {
  SceneObject::Create("Fps")->AddBehaviour<FPSDisplay>();
  Step();
  // The shown time starts at 0, and a frame lasts 16.7 ms. A tenth of that is 1.67 ms, which reads
  // as 600 frames a second.
  EXPECT_EQ(Overlay::Labels().front().Text, "1.7 ms (600 fps)");
  // After 101 frames 0.9 to the power of 101 is left of the gap, about 0.00002, too little to show
  // in the rounded text.
  Step(100);
  EXPECT_EQ(Overlay::Labels().front().Text, "16.7 ms (60 fps)");
  EXPECT_EQ(Overlay::Labels().front().FontSize, 15);
}

using SafeAreaTest = EngineTest;

TEST_F(SafeAreaTest, InsetsAreInCanvasUnitsAndNeverOutward) {
  Sandbox::Setup.ScreenWidth = 812;
  // Both the screen's width and its insets are set before the restart, and the types are
  // registered after it.
  Sandbox::Setup.Settings.Set("safe_area_insets", Json::Array{44, 20, 10, 0});
  Restart();
  AddPresentationTypes(Assembly::Model());
  OpenScene(R"([{"name": "UIRoot", "behaviours": [{"type": "Canvas"}], "children": [
      {"name": "Panel", "rect": "stretch", "behaviours": [{"type": "ScreenSafeAreaAdapter", "scaleObject": "Logo"}]},
      {"name": "Logo", "rect": {}}]},
    {"name": "Camera", "behaviours": [{"type": "Camera"}]}])");
  Step();

  EXPECT_THAT(Find("Panel")->GetRect()->OffsetMin(), IsNear(Vector2(58, 0)));
  EXPECT_THAT(Find("Panel")->GetRect()->OffsetMax(), IsNear(Vector2(0, 0)));
  // The logo shrinks to the share of the width that the insets leave: 812 - 44 - 10 = 758 of 812.
  EXPECT_THAT(Find("Logo")->LocalScale(), IsNear(Vector3(758.0f / 812, 758.0f / 812, 1)));
}

}  // namespace
}  // namespace ObelModel
