/*
 * Sets up the world that tests of windows, sharing and popups run in. Content is copied and the
 * types registered before the scene is opened, because the scene's JSON names behaviours by type.
 * The window tree is then moved under the global object, and the services are added to the game
 * scene with the windows last. Tests call the services through the fixture's pointers and step
 * frames until a window reports itself active.
 */
#pragma once

#include "engine/assets/content.h"
#include "framework/async/timer_component.h"
#include "presentation/assets/addressable_component.h"
#include "presentation/assets/atlas_component.h"
#include "presentation/post_processing/post_processing_manager.h"
#include "presentation/presentation_types.h"
#include "presentation/sharing/capture_screenshot_component.h"
#include "presentation/windows/ui_component.h"
#include "support/framework_test.h"

namespace ObelModel {

/// The sample's content, the UI tree, the effect volumes, and the services that windows need.
class PresentationTest : public FrameworkTest {
 protected:
  PresentationTest() {
    CopySampleContent();
    Register(&AddPresentationTypes);
    OpenScene(R"([
      {"name": "UIRoot", "layer": "UI", "behaviours": [{"type": "Canvas"}], "children": [
        {"name": "PageRoot", "rect": "stretch"}, {"name": "WindowRoot", "rect": "stretch"},
        {"name": "WeigetRoot", "rect": "stretch"}, {"name": "TopRoot", "rect": "stretch"}]},
      {"name": "Camera", "behaviours": [{"type": "Camera", "Background": "#1B8A9B"}]},
      {"name": "Effects", "behaviours": [{"type": "PostProcessingManager"}], "children": [
        {"name": "Bokeh", "behaviours": [{"type": "EffectVolume"}]},
        {"name": "Staturation", "behaviours": [{"type": "EffectVolume"}]}]}])");
    Find("UIRoot")->SetParent(Component::GlobalObject());

    Game::Scene()->AddComponent<TimerComponent>();
    capture = Game::Scene()->AddComponent<CaptureScreenshotComponent>();
    atlases = Game::Scene()->AddComponent<AtlasComponent>();
    assets = Game::Scene()->AddComponent<AddressableComponent>();
    windows = Game::Scene()->AddComponent<UIComponent>();
  }

  // Popups raise this to 1 while they are open, and closing them brings back the value from
  // before, so tests read it to see that nothing was left blurred.
  static float Blur() { return PostProcessingManager::GetEffect(PostProcessingType::Bokeh); }

  // For windows opened by a task that the test holds without awaiting it, so that frames have to
  // be stepped here.
  template <class Window>
  void StepUntilShown() {
    StepUntil([this] { return windows->IsActive<Window>(); });
  }

  std::shared_ptr<CaptureScreenshotComponent> capture;
  std::shared_ptr<AtlasComponent> atlases;
  std::shared_ptr<AddressableComponent> assets;
  std::shared_ptr<UIComponent> windows;
};

}  // namespace ObelModel
