#pragma once

#include <string>

#include "engine/graphics/display.h"
#include "engine/ui/label.h"
#include "presentation/scene_loading/scene_name.h"
#include "support/engine_test.h"

namespace ObelModel {

/// The whole client on the built sample, with an empty data folder, just started. Tests play it through `Player` and
/// look at what a player could see. A warning on the console fails the test, as an error does.
///
/// OBEL_TEST_SIZE sets the screen unless a test does. OBEL_TEST_PICTURES names a folder for `Photograph`.
class GameTest : public EngineTest {
 protected:
  using Sandbox::Setup;

  void SetUp() override { Relaunch(); }
  void TearDown() override;

  /// Quits the client and starts it again on the same data folder.
  void Relaunch();
  /// Put over the content's settings at each launch.
  Json::Object LaunchSettings;
  /// Where each launch draws: on demand, unless a test wants a window.
  DisplayMode LaunchDisplay = DisplayMode::OnDemand;
  /// The screen's size at each launch, as in "2048x1536"; empty for the client's own.
  std::string LaunchSize;

  /// Waits until the screen is open and has settled.
  void WaitFor(SceneName screen);
  /// Plays a first start up to a home screen on which every card can be tapped.
  void PassTutorial();
  /// From the home screen, and back to it.
  void Visit(SceneName screen);
  void GoHome();

  /// `path` is the end of an object's path. One that does not exist is not shown.
  static bool IsShown(const std::string& path);
  void WaitUntilShown(const std::string& path);
  static std::string TextOf(const std::string& path) { return Find<Label>(path)->Text(); }

  /// Saves the screen as "<moment>-<width>x<height>.png" when pictures are asked for.
  static void Photograph(const std::string& moment);
};

}  // namespace ObelModel
