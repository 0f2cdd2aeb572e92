/*
 * Checks the loading bar on the way to a screen and the layout of the error popup, by polling what
 * is shown between steps.
 */
#include "e2e/game_test.h"
#include "engine/ui/label.h"
#include "presentation/scene_loading/scene_load_component.h"
#include "presentation/ui_utils.h"

namespace ObelModel {
namespace {

using LoadingTest = GameTest;

TEST_F(LoadingTest, TheBarFillsWhileAScreenLoads) {
  PassTutorial();
  Player.Tap("Menu/Story");
  std::vector<std::string> shown;
  StepUntil([&] {
    // Adds a text just when it differs from the last one, so three entries mean that the bar
    // changed at least twice. The test for an empty list must precede back().
    if (IsShown("Loading") && (shown.empty() || shown.back() != TextOf("Loading/Percentage"))) {
      shown.push_back(TextOf("Loading/Percentage"));
      if (shown.size() == 3) Photograph("loading");
    }
    return SceneLoadComponent::Instance()->CurrentScene == SceneName::Story;
  });
  EXPECT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.front(), "0%");
  EXPECT_FALSE(IsShown("Loading"));
}

TEST_F(LoadingTest, ALongErrorFitsThePopup) {
  WaitFor(SceneName::Home);
  std::string error = "网络连接失败，请检查网络设置后再试一次。错误码 10086，服务器没有回应。";
  // The right side is built first, so this triples the sentence. The loop below then puts nine
  // copies after the long address.
  error += error + error;
  std::string farTooLong = "http://cdn.example.com/resources/" + std::string(120, 'f') + ".zip ";
  for (int i = 0; i < 3; ++i) farTooLong += error;
  for (const auto& [moment, text] :
       {std::pair("popup-error", error), std::pair("popup-error-far-too-long", farTooLong)}) {
    UIUtils::PopupError(text).Detach();
    WaitUntilShown("Popup/Panel");
    StepFor(0.5s);
    Photograph(moment);
    const Ref<Label> content = Find<Label>("Popup/Panel/Content");
    EXPECT_LE(content->TextSize().y, content->Rectangle().LocalRect().height);
    EXPECT_LE(content->TextSize().x, content->Rectangle().LocalRect().width);
    // Keeps the popup from passing by shrinking its text until it is unreadable.
    EXPECT_GE(content->Style.FontSize, 26);
    Player.Tap("Popup/Panel/Submit");
    // Otherwise the next round could take this closing popup for its own.
    StepUntil([] { return !IsShown("Popup/Panel"); });
  }
}

}  // namespace
}  // namespace ObelModel
