/*
 * Exercises the window service with small windows written as content, covering which of them stay
 * visible together, reuse, pooling, disposal, blur and animation. The fixture writes the JSON
 * files before a test body runs, and component classes are matched to those files by name. Tests
 * reveal windows through a helper that waits for the result, then read back the visible set, the
 * scene path or the animation stage. Window state carries over from step to step within a test, so
 * the order of the reveals matters.
 */
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "framework/app/app_config.h"
#include "presentation/presentation_test.h"

namespace ObelModel {
namespace {

class Page : public UIBaseComponent {};
class Dialog : public UIBaseComponent {};
class Widget : public UIBaseComponent {};
class Toast : public UIBaseComponent {};
class Overlay : public UIBaseComponent {};
class Splash : public UIBaseComponent {};
class Bare : public UIBaseComponent {};
// No content is written under this name, so revealing it takes the path of a failed lookup.
class Unlisted : public UIBaseComponent {};

class UIComponentTest : public PresentationTest {
 protected:
  UIComponentTest() {
    WriteWindow("Page", R"({"LayerName": "Page"})");
    WriteWindow("Dialog", R"({"LayerName": "Window", "WithBlur": true})");
    WriteWindow("Widget", R"({"LayerName": "Weiget"})");
    WriteWindow("Toast", R"({"LayerName": "Top", "WithBlur": true, "IsTween": true})");
    WriteWindow("Overlay", R"({"LayerName": "None"})");
    WriteWindow("Splash", R"({"LayerName": "Window", "DestoryOnHide": true, "IsTween": true})");
    WriteContent("bare.json", R"({"name": "Bare"})", "Bare");
  }

  void WriteWindow(const std::string& name, const std::string& properties) {
    // Doubled braces come out of Format as single ones, while {0} and {1} take the name and the
    // properties. The properties are inserted unquoted, so they must be a complete JSON object.
    WriteContent(name + ".json",
                 Format(R"({{"name": "{0}", "rect": "stretch", "behaviours": [
      {{"type": "UIConfig", "Properties": {1}}}, {{"type": "UiAnimation", "Intro": {{"Duration": 1}}}}]}})",
                        name, properties),
                 name);
  }

  template <class T>
  std::shared_ptr<T> Reveal(bool isMutiple = false, UILayer layer = UILayer::None) {
    // With the default layer None a window goes to the layer in its own UIConfig, as Widget lands
    // under WeigetRoot. Another value overrides that, as Top does for Dialog.
    return Await(windows->Reveal<T>(nullptr, isMutiple, layer));
  }

  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    // The result follows this fixed list, not the order of revealing, and Splash is not in it.
    for (const Type* type :
         {&TypeOf<Page>(), &TypeOf<Dialog>(), &TypeOf<Widget>(), &TypeOf<Toast>(), &TypeOf<Overlay>()}) {
      if (windows->IsActive(*type)) names.push_back(type->Name());
    }
    return names;
  }
};

TEST_F(UIComponentTest, RevealingHidesOthersByLayerUnderEitherWayOfHiding) {
  for (const bool hidesByScale : {false, true}) {
    AppConfigHelper::App().UseScaleSetActive = hidesByScale;
    // Those that the first round has deactivated.
    for (const auto& config : Find("UIRoot")->GetBehavioursInChildren<UIConfig>()) config->Owner().SetActive(true);

    Reveal<Page>();
    Reveal<Dialog>();
    Reveal<Toast>();
    EXPECT_THAT(Shown(), ElementsAre("Page", "Dialog", "Toast"));
    // Widget pushes out Dialog of the Window layer but leaves the Page and Top windows up.
    Reveal<Widget>();
    EXPECT_THAT(Shown(), ElementsAre("Page", "Widget", "Toast"));
    Reveal<Dialog>();
    windows->HideAllWindow();
    EXPECT_THAT(Shown(), ElementsAre("Page", "Widget", "Toast"));
    Reveal<Dialog>();
    Reveal<Overlay>();
    EXPECT_THAT(Shown(), ElementsAre("Page", "Dialog", "Widget", "Toast", "Overlay"));
    // A window of the Page layer clears Dialog, Widget and Overlay, while Toast in the Top layer
    // survives.
    Reveal<Page>();
    EXPECT_THAT(Shown(), ElementsAre("Page", "Toast"));
  }
}

TEST_F(UIComponentTest, AWindowIsMadeOnceAndStaysWhereItWasFirstPut) {
  const auto dialog = Reveal<Dialog>(false, UILayer::Top);
  Reveal<Toast>();
  // Counted once both windows exist, so the second reveal of Dialog must add no object.
  const int objects = World::Get().ObjectCount();

  EXPECT_EQ(Reveal<Dialog>(false, UILayer::Page), dialog);
  EXPECT_EQ(dialog->ViewGO->Path(), "Global/UIRoot/TopRoot/Dialog");
  // Toast entered the same root after Dialog, so index 1 shows that a repeated reveal moves Dialog
  // behind it in the sibling order.
  EXPECT_EQ(dialog->ViewGO->SiblingIndex(), 1);
  EXPECT_EQ(dialog->Properties, dialog->ViewGO->GetBehaviour<UIConfig>()->Properties);
  EXPECT_EQ(World::Get().ObjectCount(), objects);
  EXPECT_FALSE(Find("Global")->FindChild("Dialog")) << "The placeholder view is left over.";
}

TEST_F(UIComponentTest, HidingRemovesADestroyOnHideWindowWithItsAssetGroup) {
  const auto splash = Reveal<Splash>();
  // The type argument ties this extra object to Splash, so it has to vanish together with the
  // window.
  const auto part = Await(assets->InstantiateSublevelAsync<Splash>("Bare", nullptr));

  EXPECT_EQ(Await(windows->Hide<Splash>()), nullptr);
  Step();
  EXPECT_TRUE(splash->IsDisposed());
  EXPECT_FALSE(splash->ViewGO || part || windows->Get<Splash>());
  // `splash` still holds the old component, so its address cannot be reused and the inequality
  // proves a new instance.
  EXPECT_NE(Reveal<Splash>(), splash);
}

TEST_F(UIComponentTest, MultipleWindowsGetTheirAssetAndKeepItInThePool) {
  const auto first = Reveal<Widget>(true);
  const auto second = Reveal<Widget>(true);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->ViewGO, second->ViewGO);
  // Windows revealed as multiple are not registered as the single window of their type.
  EXPECT_EQ(windows->Get<Widget>(), nullptr);

  const Ref<SceneObject> view = first->ViewGO;
  first->Dispose();
  Step();
  EXPECT_EQ(Reveal<Widget>(true), first);
  EXPECT_EQ(first->ViewGO, view);
  EXPECT_EQ(view->Path(), "Global/UIRoot/WeigetRoot/Widget");
  // A view taken from the pool must match one that never went there, in scale as well as in
  // position.
  EXPECT_THAT(view->WorldScale(), IsNear(second->ViewGO->WorldScale()));
  EXPECT_THAT(view->Position(), IsNear(second->ViewGO->Position()));
}

TEST_F(UIComponentTest, ABadAssetGivesNoWindow) {
  EXPECT_EQ(Reveal<Bare>(), nullptr);
  EXPECT_EQ(Reveal<Unlisted>(), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre("[UI] Bare doesn't have UIConfig, check assets!", HasSubstr("Unlisted")));
  EXPECT_EQ(windows->Get<Bare>(), nullptr);
}

TEST_F(UIComponentTest, TheBlurBelongsToTheWindowThatSwitchedItOn) {
  Reveal<Dialog>();
  const auto dialog = Reveal<Dialog>();
  const auto toast = Reveal<Toast>();
  // Dialog had the blur on before Toast came, so hiding Toast leaves it on although Toast is
  // configured with WithBlur too.
  Await(toast->Hide());
  EXPECT_EQ(Blur(), 1);
  Await(dialog->Hide());
  EXPECT_EQ(Blur(), 0);

  Reveal<Dialog>();
  Await(toast->Hide());
  EXPECT_EQ(Blur(), 0) << "A second hide clears the blur, whoever set it.";
}

TEST_F(UIComponentTest, OnlyATweenWindowPlaysItsIntroAndOutro) {
  const auto toast = Reveal<Toast>()->ViewGO->GetBehaviour<UiAnimation>();
  EXPECT_EQ(toast->Stage(), UiAnimationStage::Intro);
  Await(windows->Hide<Toast>());
  EXPECT_EQ(toast->Stage(), UiAnimationStage::Outro);
  // Page carries the same animation behaviour without IsTween, so it is in Loop as soon as it is
  // revealed.
  EXPECT_EQ(Reveal<Page>()->ViewGO->GetBehaviour<UiAnimation>()->Stage(), UiAnimationStage::Loop);
}

}  // namespace
}  // namespace ObelModel
