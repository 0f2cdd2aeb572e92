#include "engine/assets/content.h"
#include "engine/ui/controls/button.h"
#include "scenes/scene_types.h"
#include "scenes/tutorial/tutorial_event_listener.h"
#include "support/engine_test.h"

namespace ObelModel {
namespace {

class TutorialTest : public EngineTest {
 protected:
  TutorialTest() {
    AddSceneTypes(Assembly::Model());
    WriteContent("tutorial.json", R"({"type": "TutorialConfig", "Configs": [{
      "Trigger": {"TriggerType": "Scene|Click", "SceneName": "Home"},
      "Actions": [{"BtnName": "Play", "EnableMaskRect": true, "BtnRect": {"Size": [900, 900]},
        "MaskRect": {"Size": [200, 100], "Position": [300, 200], "AnchorMin": [0, 0], "AnchorMax": [0, 0]}}]}]})");
    OpenScene(R"([{"name": "Canvas", "behaviours": [{"type": "Canvas"}], "children": [
      {"name": "Page", "rect": "stretch", "behaviours": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Mask", "rect": "stretch", "behaviours": [{"type": "TutorialEventListener", "TargetItem": "Hole"}],
       "children": [{"name": "Hole", "rect": {}}]}]}])");
    Step();
    Find<Button>("Page")->OnClick.AddListener([this] { ++clicks; });
    mask = Find<TutorialEventListener>("Mask");
    mask->SetNextRectTransform(TutorialInfo(Content::Load<TutorialConfig>("tutorial.json")->Configs[0].Actions[0]));
  }

  Ref<TutorialEventListener> mask;
  int clicks = 0;
};

TEST_F(TutorialTest, AClickPassesThroughTheHoleAndNowhereElse) {
  for (const Vector2& outside : {Vector2(198, 200), Vector2(402, 200), Vector2(300, 148), Vector2(300, 252)})
    Player.Tap(outside);
  EXPECT_EQ(clicks, 0);
  Player.Tap({202, 152});
  Player.Tap({398, 248});
  EXPECT_EQ(clicks, 2);

  mask->IsRaycast = false;
  Player.Tap({300, 200});
  EXPECT_EQ(clicks, 2);
}

TEST_F(TutorialTest, TheMaskCoversAllButTheHole) {
  DrawList list;
  list.BeginObject(mask->Owner().LocalToWorld(), {});
  mask->Draw(list);

  float area = 0;
  for (size_t i = 0; i < list.Indices().size(); i += 3) {
    const auto corner = [&](size_t which) { return list.Vertices()[list.Indices()[i + which]].Position; };
    area += std::abs(glm::determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0)))) / 2;
  }
  EXPECT_NEAR(area, 1624 * 750 - 200 * 100, 1);
  EXPECT_THAT(list.Vertices()[4].Position, IsNear(Vector2(200, 150)));
}

}  // namespace
}  // namespace ObelModel
