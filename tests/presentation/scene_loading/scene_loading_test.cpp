/*
 * Checks loading, unloading and changing scenes, including what happens to the open scene when a
 * load fails. Scenes are small JSON files written by the tests, and small behaviours record when
 * links are set, how long making them takes and whether their assets are still alive. Loads run as
 * tasks over several frames: some tests simply await them, others step frame by frame to watch
 * progress and cost.
 */
#include "engine/assets/asset.h"
#include "engine/core/text.h"
#include "presentation/presentation_types.h"
#include "presentation/scene_loading/scene_change_component.h"
#include "presentation/scene_loading/scene_load_component.h"
#include "support/framework_test.h"

namespace ObelModel {
namespace {

/// Notes at its creation what its link leads to.
class Greeter : public Behaviour {
 public:
  Ref<SceneObject> Friend;

  // The scene's objects are expected to be linked before this runs, so a link to an object listed
  // later in the file must already lead somewhere.
  void OnCreated() override { Lines.push_back(Friend ? Friend->Name() : "nobody"); }

  static void Describe(TypeBuilder<Greeter>& type) { type.Base<Behaviour>().Field("Friend", &Greeter::Friend); }

  static inline std::vector<std::string> Lines;
};

/// Holds words that only its scene loads.
class Poster : public Behaviour {
 public:
  std::shared_ptr<TextAsset> Words;

  static void Describe(TypeBuilder<Poster>& type) { type.Base<Behaviour>().Field("Words", &Poster::Words); }
};

/// Takes 2 ms of the machine's time to make, on a clock that only making one moves.
class Costly : public Behaviour {
 public:
  // The budget test installs MachineTime as the machine's clock, so the cost of a frame is exactly
  // 2 ms for each object made in it, whatever computer runs the test.
  Costly() { MachineTime += 2ms; }

  static void Describe(TypeBuilder<Costly>& type) { type.Base<Behaviour>(); }

  static inline Seconds MachineTime{};
};

class SceneLoadingTest : public FrameworkTest {
 protected:
  SceneLoadingTest() {
    Register(&AddPresentationTypes);
    WriteContent("home.json", R"({"objects": [{"name": "House"}]})", "Home");
    WriteContent("story.json", R"({"objects": [{"name": "Book"}]})", "Story");
    loader = Game::Scene()->AddComponent<SceneLoadComponent>();
  }

  // Returns the first root object of the scene. A scene without roots would throw here.
  Ref<SceneObject> Load(SceneName name) { return Await(loader->LoadSceneAsync(name)).at(0); }

  std::shared_ptr<SceneLoadComponent> loader;
};

TEST_F(SceneLoadingTest, TheCurrentSceneIsLoadedAgainOnlyAfterAnUnload) {
  const Ref<SceneObject> house = Load(SceneName::Home);
  // The same object comes back, so the second load neither rebuilt the scene nor destroyed what
  // was in it.
  EXPECT_EQ(Load(SceneName::Home), house);
  EXPECT_TRUE(house);

  Await(loader->UnLoadSceneAsync(SceneName::Home));
  // The reference turns false when its object is destroyed, which shows that the unload took the
  // scene's objects with it.
  EXPECT_FALSE(house);
  EXPECT_EQ(loader->CurrentScene, SceneName::None);
  EXPECT_EQ(Load(SceneName::Home)->Name(), "House");
  EXPECT_EQ(Load(SceneName::Story)->Name(), "Book");
}

TEST_F(SceneLoadingTest, AnUnloadLetsGoOfWhatTheSceneLoadedUnlessItKeepsTheHandleForTheNextLoad) {
  Register<Poster>();
  WriteContent("words.txt", "三叶虫");
  WriteContent("evolve.json",
               R"({"objects": [{"name": "Wall", "behaviours": [{"type": "Poster", "Words": "words.txt"}]}]})",
               "Evolve");
  // With release the text is gone one frame after the unload. Without it the text outlives its
  // scene and goes only when the next scene is loaded.
  for (const bool release : {true, false}) {
    SCOPED_TRACE(release);
    const Ref<SceneObject> wall = Load(SceneName::Evolve);
    // A weak pointer, since a shared one would keep the text alive and hide whether the loader let
    // go of it.
    const std::weak_ptr<TextAsset> words = wall->GetBehaviour<Poster>()->Words;
    Await(loader->UnLoadSceneAsync(SceneName::Evolve, release));
    Step();
    EXPECT_FALSE(wall);
    EXPECT_EQ(words.expired(), release);
    Load(SceneName::Home);
    EXPECT_TRUE(words.expired());
  }
}

TEST_F(SceneLoadingTest, FailuresLeaveTheOpenSceneAlone) {
  EXPECT_THROW(Load(SceneName::None), KeyNotFoundError);
  const Ref<SceneObject> house = Load(SceneName::Home);
  EXPECT_THROW(Load(SceneName::PK), KeyNotFoundError);
  // Unloading a scene that is not the current one is reported as an error but does not throw,
  // unlike the two failed loads above.
  Await(loader->UnLoadSceneAsync(SceneName::Story));

  EXPECT_THAT(TakeErrors(),
              ElementsAre(StartsWith("[Scene] "), StartsWith("[Scene] "), "[Scene] Story Scene is not loaded."));
  EXPECT_TRUE(house);
  EXPECT_EQ(loader->CurrentScene, SceneName::Home);
}

TEST_F(SceneLoadingTest, AChangeReportsItsProgressOverFramesAndOpensTheSceneWhenAllIsSet) {
  Register<Greeter>();
  std::string roots;
  // Every greeter links to the object that comes last in the file, so none of the links could be
  // set while the objects are still being made one after another. The doubled braces come out of
  // Format as single ones.
  for (int i = 0; i < 40; ++i)
    roots += Format(R"({{"name": "Greeter{0}", "behaviours": [{{"type": "Greeter", "Friend": "Last"}}]}},)", i);
  WriteContent("crowd.json", R"({"objects": [)" + roots + R"({"name": "Last"}]})", "Crowd");
  // The lines are static and outlive a test, so they are emptied before the scene is opened.
  Greeter::Lines.clear();

  const auto change = ComponentFactory::Create<Entity>()->AddComponent<SceneChangeComponent>();
  const Task<> done = change->ChangeSceneAsync("Crowd");
  std::vector<int> shown{change->Process()};
  while (!done.IsCompleted()) {
    Step();
    // Only changes are noted, so the list holds the distinct values in the order in which the bar
    // showed them.
    if (change->Process() != shown.back()) shown.push_back(change->Process());
    // No greeter may wake before the bar is full: the scene opens as a whole, at 100.
    EXPECT_TRUE(Greeter::Lines.empty() || change->Process() == 100);
  }
  // Reading the file, making the objects, setting their fields and opening the scene each begin a frame: the bar
  // shows three values on the way from 0 to 100, however fast the machine.
  EXPECT_GE(shown.size(), 5u);
  EXPECT_TRUE(std::ranges::is_sorted(shown));
  EXPECT_EQ(shown.back(), 100);
  EXPECT_EQ(std::ranges::count(Greeter::Lines, "Last"), 40);
}

TEST_F(SceneLoadingTest, ASceneThatIsCostlyToMakeIsMadeWithinABudgetAFrame) {
  Register<Costly>();
  // The clock is replaced before the load begins, because the loader is to measure its frames by
  // it.
  Application::SetMachineClock([] { return Costly::MachineTime; });
  std::string roots;
  for (int i = 0; i < 40; ++i) roots += Format(R"({{"name": "Costly{0}", "behaviours": [{{"type": "Costly"}}]}},)", i);
  WriteContent("evolve.json", R"({"objects": [)" + roots + R"({"name": "Last"}]})", "Evolve");

  const Task<std::vector<Ref<SceneObject>>> loading = loader->LoadSceneAsync(SceneName::Evolve);
  Seconds longest{};
  while (!loading.IsCompleted()) {
    const Seconds before = Costly::MachineTime;
    Step();
    // The clock is static and may start above zero, so each frame's cost is taken as a difference.
    longest = std::max(longest, Costly::MachineTime - before);
  }
  // The 40 costly objects and the last one.
  EXPECT_EQ(loading.Result().size(), 41u);
  EXPECT_GE(longest, 2ms);
  // All 40 objects cost 80 ms together, so making them in a single frame would fail here. The load
  // has to be spread over at least two frames.
  EXPECT_LE(longest, 40ms);
}

TEST_F(SceneLoadingTest, AChangeEndsWithItsLoadAndLeavesWithOrWithoutItsEntity) {
  const auto owner = ComponentFactory::Create<Entity>();
  auto change = owner->AddComponent<SceneChangeComponent>();
  Await(change->ChangeSceneAsync("Story"));
  EXPECT_EQ(change->Process(), 100);
  EXPECT_TRUE(Find("Book"));
  change->Dispose();

  change = owner->AddComponent<SceneChangeComponent>();
  // A new change on the same entity starts at 0 and takes nothing over from the disposed one.
  EXPECT_EQ(change->Process(), 0);
  EXPECT_THROW(Await(change->ChangeSceneAsync("Nowhere")), KeyNotFoundError);
  // Disposing the owner also disposes a component whose change has failed.
  owner->Dispose();
  EXPECT_TRUE(change->IsDisposed());
}

}  // namespace
}  // namespace ObelModel
