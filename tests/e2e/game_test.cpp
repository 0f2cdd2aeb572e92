/*
 * Launches the whole client and steps it until a condition on its objects holds. Relaunch builds
 * the launch from the fixture's fields, so a changed LaunchSettings, LaunchDisplay or LaunchSize
 * takes effect at the next launch. The other helpers tap objects found by path, then wait for the
 * scene loader to name the expected screen.
 */
#include "e2e/game_test.h"

#include <cstdlib>

#include "app/client.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/graphics/display.h"
#include "presentation/scene_loading/scene_load_component.h"

namespace ObelModel {

void GameTest::TearDown() {
  EngineTest::TearDown();
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

void GameTest::Relaunch() {
  std::vector<const char*> arguments{"obel"};
  // The variable fills in just an empty size, so a test's own choice wins. Once taken over, it
  // stays for later relaunches.
  if (const char* size = std::getenv("OBEL_TEST_SIZE"); size && LaunchSize.empty()) LaunchSize = size;
  if (!LaunchSize.empty()) arguments.insert(arguments.end(), {"--size", LaunchSize.c_str()});
  App::Options options = Require(App::Options::Parse(static_cast<int>(arguments.size()), arguments.data()));
  options.ContentFolder = BuildFolder() / "content";
  // Read from the old Setup, which ReadSetup replaces below. This carries the data folder from one
  // launch to the next.
  options.DataFolder = Setup.DataFolder;
  options.LibraryFolder = Setup.LibraryFolder;

  Setup = App::ReadSetup(options);
  for (const auto& [key, value] : LaunchSettings) Setup.Settings.Set(key, value);
  Restart();
  Display::Open(LaunchDisplay);
  App::StartGame();
}

void GameTest::WaitFor(SceneName screen) {
  StepUntil([screen] {
    // The loader can still be missing when this is first asked.
    const auto loader = SceneLoadComponent::Instance();
    return loader && loader->CurrentScene == screen;
  });
  StepFor(0.5s);
}

void GameTest::PassTutorial() {
  WaitFor(SceneName::Home);
  Visit(SceneName::Evolve);
  GoHome();
}

void GameTest::Visit(SceneName screen) {
  Random::Seed(1);  // The launch waits for other threads, and so has drawn more or fewer numbers.
  Player.Tap(Format("Menu/{0}", screen));
  WaitFor(screen);
}

void GameTest::GoHome() {
  Player.Tap("Hud/Back");
  WaitFor(SceneName::Home);
}

bool GameTest::IsShown(const std::string& path) {
  try {
    // Find throws for a path that does not exist, so the catch lets tests poll for objects before
    // they are created.
    const Ref<SceneObject> object = Find(path);
    // Badges and windows hide by shrinking to nothing.
    return object->IsActiveInHierarchy() && object->LocalScale().x != 0;
  } catch (const KeyNotFoundError&) {
    return false;
  }
}

void GameTest::WaitUntilShown(const std::string& path) {
  StepUntil([&] { return IsShown(path); });
}

void GameTest::Photograph(const std::string& moment) {
  const char* folder = std::getenv("OBEL_TEST_PICTURES");
  if (folder) Display::SavePng(Path(folder) / Format("{0}-{1}x{2}.png", moment, Screen::Width(), Screen::Height()));
}

}  // namespace ObelModel
