#include "presentation/presentation_types.h"
#include "presentation/scene_loading/scene_change_component.h"
#include "presentation/scene_loading/scene_load_component.h"
#include "support/framework_test.h"

namespace ObelModel {
namespace {

class SceneLoadingTest : public FrameworkTest {
 protected:
  SceneLoadingTest() {
    Register(&AddPresentationTypes);
    WriteContent("home.json", R"({"objects": [{"name": "House"}]})", "Home");
    WriteContent("story.json", R"({"objects": [{"name": "Book"}]})", "Story");
    loader = Game::Scene()->AddComponent<SceneLoadComponent>();
  }

  Ref<SceneObject> Load(SceneName name) { return Await(loader->LoadSceneAsync(name)).at(0); }

  std::shared_ptr<SceneLoadComponent> loader;
};

TEST_F(SceneLoadingTest, TheCurrentSceneIsLoadedAgainOnlyAfterAnUnload) {
  const Ref<SceneObject> house = Load(SceneName::Home);
  EXPECT_EQ(Load(SceneName::Home), house);
  EXPECT_TRUE(house);

  Await(loader->UnLoadSceneAsync(SceneName::Home));
  EXPECT_FALSE(house);
  EXPECT_EQ(loader->CurrentScene, SceneName::None);
  EXPECT_EQ(Load(SceneName::Home)->Name(), "House");
  EXPECT_EQ(Load(SceneName::Story)->Name(), "Book");
}

TEST_F(SceneLoadingTest, FailuresLeaveTheOpenSceneAlone) {
  EXPECT_THROW(Load(SceneName::None), KeyNotFoundError);
  const Ref<SceneObject> house = Load(SceneName::Home);
  EXPECT_THROW(Load(SceneName::PK), KeyNotFoundError);
  Await(loader->UnLoadSceneAsync(SceneName::Story));

  EXPECT_THAT(TakeErrors(),
              ElementsAre(StartsWith("[Scene] "), StartsWith("[Scene] "), "[Scene] Story Scene is not loaded."));
  EXPECT_TRUE(house);
  EXPECT_EQ(loader->CurrentScene, SceneName::Home);
}

TEST_F(SceneLoadingTest, AChangeEndsWithItsLoadAndLeavesWithOrWithoutItsEntity) {
  const auto owner = ComponentFactory::Create<Entity>();
  auto change = owner->AddComponent<SceneChangeComponent>();
  Await(change->ChangeSceneAsync("Story"));
  EXPECT_EQ(change->Process(), 100);
  EXPECT_TRUE(Find("Book"));
  change->Dispose();

  change = owner->AddComponent<SceneChangeComponent>();
  EXPECT_EQ(change->Process(), 0);
  EXPECT_THROW(Await(change->ChangeSceneAsync("Nowhere")), KeyNotFoundError);
  owner->Dispose();
  EXPECT_TRUE(change->IsDisposed());
}

}  // namespace
}  // namespace ObelModel
