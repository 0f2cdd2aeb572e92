#include "scenes/story/story_interrupter.h"

#include "scenes/scene_types.h"
#include "support/engine_test.h"

namespace ObelModel {
namespace {

class StoryInterrupterTest : public EngineTest {
 protected:
  StoryInterrupterTest() {
    AddSceneTypes(Assembly::Model());
    OpenScene(R"([
      {"name": "Step", "behaviours": [
        {"type": "StoryInterrupter", "_actionCount": 2, "_onSucess": [["Praise", "SetActive", [true]]]}]},
      {"name": "Praise", "active": false}])");
    step = Find<StoryInterrupter>("Step");
    praise = Find("Praise");
  }

  Ref<StoryInterrupter> step;
  Ref<SceneObject> praise;
};

TEST_F(StoryInterrupterTest, SucceedsOnTheLastNeededOperationAndOnEachAfterIt) {
  for (const bool isFinished : {false, true, true}) {
    praise->SetActive(false);
    step->OnOperateSucess();
    EXPECT_EQ(step->IsUserGuideFinish(), isFinished);
    EXPECT_EQ(praise->IsActiveSelf(), isFinished);
  }
}

TEST_F(StoryInterrupterTest, StartsOverWhenSwitchedOnAgain) {
  step->OnOperateSucess();
  step->OnOperateSucess();

  step->Owner().SetActive(false);
  EXPECT_TRUE(step->IsUserGuideFinish());
  step->Owner().SetActive(true);
  EXPECT_FALSE(step->IsUserGuideFinish());
}

}  // namespace
}  // namespace ObelModel
