#include "engine/device/build_settings.h"
#include "scenes/scene_types.h"
#include "scenes/widgets/apple_control.h"
#include "scenes/widgets/blood_image.h"
#include "scenes/widgets/count_change_behaviour.h"
#include "scenes/widgets/markers.h"
#include "support/framework_test.h"

namespace ObelModel {
namespace {

class SceneWidgetsTest : public FrameworkTest {
 protected:
  SceneWidgetsTest() { AddSceneTypes(Assembly::Model().Add<SpriteSwap>()); }
};

TEST_F(SceneWidgetsTest, TheAppleRipensWithItsProgress) {
  WriteContent("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"></svg>)");
  OpenScene(R"([{"name": "Bar", "behaviours": [{"type": "SpriteRenderer", "Size": [1, 0.3]}]},
    {"name": "Apple", "behaviours": [{"type": "SceneLabel"}, {"type": "SpriteRenderer"},
      {"type": "SpriteSwap", "_sourceType": "SpriteRender", "Sprites": ["dot.svg", "dot.svg"]},
      {"type": "AppleControl", "_colorGradient": [[0, "#00FF00"], [1, "#FF0000"]], "_timeTMP": ".", "_swap": ".",
       "_progressSR": "Bar"}]}])");
  for (const auto& [progress, shown, index] : {std::tuple{1.7f, 1.0f, 1}, {0.5f, 0.5f, 0}, {-0.2f, 0.0f, 0}}) {
    Find<AppleControl>("Apple")->SetProgress(progress);
    EXPECT_EQ(Find<SpriteRenderer>("Bar")->Size(), Vector2(2.25f * shown, 0.3f));
    EXPECT_EQ(Find<SceneLabel>("Apple")->Tint(), (Color{shown, 1 - shown, 0}));
    EXPECT_EQ(Find<SpriteSwap>("Apple")->Index(), index);
  }
}

TEST_F(SceneWidgetsTest, TheBloodImageShowsTheSlidersShareOfItsTexture) {
  OpenScene(R"([{"name": "Health", "rect": {}, "behaviours": [{"type": "Slider", "Fill": "Fill"}], "children": [
      {"name": "Area", "rect": "stretch", "children": [
        {"name": "Fill", "rect": "stretch", "behaviours": [{"type": "BloodImage"}]}]}]},
    {"name": "Alone", "behaviours": [{"type": "BloodImage"}]}])");
  Step();
  Find<Slider>("Health")->SetValue(0.25f);
  Step();
  EXPECT_EQ(Find<BloodImage>("Fill")->TexCoords, (Rect{0, 0, 0.25f, 1}));
  EXPECT_EQ(Find<BloodImage>("Alone")->TexCoords, DrawList::WholeTexture);
}

TEST_F(SceneWidgetsTest, TheCounterChecksItsBoundBeforeAStep) {
  OpenScene(R"([{"name": "Counter", "behaviours": [{"type": "SceneLabel", "Text": "?"}, {"type": "MoveFlip"},
    {"type": "CountChangeBehaviour", "CountText": ".", "MaxCount": 5, "PlusNumber": 2,
     "_onAdd": [[".:MoveFlip", "OnStep"]]}]}])");
  const auto counter = Find<CountChangeBehaviour>("Counter");
  counter->ReduceCount();
  EXPECT_EQ(counter->CountText->Text(), "?");
  for (int i = 0; i < 4; ++i) counter->AddCount();
  EXPECT_EQ(counter->CountText->Text(), "6/5");
  counter->ReduceCount();
  EXPECT_EQ(counter->CountText->Text(), "5/5");
  EXPECT_EQ(counter->Owner().LocalScale().x, -1);
}

TEST_F(SceneWidgetsTest, ADebugPathIsDrawnInTheEditorOnly) {
  OpenScene(R"([{"name": "Path", "behaviours": [{"type": "GizmosDebug", "Path": [[0, 0], [9, 0], [9, 9]]}]}])");
  DrawList list;
  GizmosDebug::Instance()->Draw(list);
  EXPECT_THAT(list.Vertices(), IsEmpty());
  BuildSettings::Set("platform", "editor");
  GizmosDebug::Instance()->Draw(list);
  EXPECT_EQ(list.Vertices().size(), 8);
}

}  // namespace
}  // namespace ObelModel
