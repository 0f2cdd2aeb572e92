/*
 * Checks the arithmetic that keeps sprites inside a border and carries points between world and UI
 * space. The border test calls the helper directly, while the others open a small scene whose two
 * cameras differ a hundredfold in orthographic size, 3.75 against 375. The cameras are reached
 * through AllCameras, whose entries have to follow the scene that was opened last.
 */
#include "scenes/common/transform_helper.h"

#include "scenes/common/all_cameras.h"
#include "scenes/scene_types.h"
#include "support/engine_test.h"

namespace ObelModel {
namespace {

class TransformHelperTest : public EngineTest {
 protected:
  TransformHelperTest() { AddSceneTypes(Assembly::Model()); }

  // `more` continues the JSON array of root objects, so it has to begin with a comma.
  void OpenStage(const std::string& more = "") {
    OpenScene(R"([
      {"name": "Cameras", "behaviours": [{"type": "AllCameras"}]},
      {"name": "PostProcessing", "position": [1, 0, -10], "behaviours": [{"type": "Camera", "OrthographicSize": 3.75},
        {"type": "VirtualCamera"}, {"type": "CameraSizeFilter", "VCamera": "."}]},
      {"name": "UICamera", "position": [50, 0], "behaviours": [{"type": "Camera", "OrthographicSize": 375}]},
      {"name": "Panel", "rect": {}, "position": [50, 20], "scale": 2},
      {"name": "Fish", "position": [3, 1, 5]})" +
              more + "]");
  }
};

TEST_F(TransformHelperTest, KeepsAWholeSpriteInsideTheScaledBorder) {
  const auto check = [](Vector3 point, Vector2 size) {
    return TransformHelper::CheckBorder(point, {8.1f, 3.7f}, size, {1, 2});
  };
  // Half the size times the last argument is kept free: 8.1 - 2 * 1 / 2 = 7.1 and 3.7 - 1 * 2 / 2
  // = 2.7.
  EXPECT_THAT(check({20, -20, 4}, {2, 1}), IsNear(Vector3(7.1f, -2.7f, 4)));
  EXPECT_THAT(check({-7, 2, 0}, {2, 1}), IsNear(Vector3(-7, 2, 0)));
  // A sprite wider than the border makes the upper limit negative, 8.1 - 10 = -1.9, and that limit
  // wins.
  EXPECT_THAT(check({5, 0, 0}, {20, 1}), IsNear(Vector3(-1.9f, 0, 0)));
  TransformHelper::SetBorderXScale(0.5f);
  EXPECT_THAT(check({-20, 20, 0}, {2, 1}), IsNear(Vector3(-3.05f, 2.7f, 0)));
}

TEST_F(TransformHelperTest, CarriesPointsBetweenTheWorldAndTheUI) {
  OpenStage();
  const Ref<Camera> camera = AllCameras::PostProcessing();
  const Ref<RectTransform> panel = Find("Panel")->GetRect();
  // The fish is (2, 1) from its camera, so (200, 100) from the UI camera at x = 50. Less the
  // panel's (50, 20) that leaves (200, 80), halved by the panel's scale.
  EXPECT_THAT(TransformHelper::World2UI(panel, Find("Fish"), camera), IsNear(Vector2(100, 40)));
  EXPECT_THAT(TransformHelper::World2UIWithEdge(panel, Find("Fish"), {2, 1}, camera), IsNear(Vector2(3.05f, 1.35f)));
  EXPECT_THAT(TransformHelper::UI2ScreenPoint(panel, camera), IsNear(Vector3(1, 0.2f, -10)));
}

TEST_F(TransformHelperTest, EachSceneReplacesTheCamerasAndFitsThemToTheScreen) {
  OpenStage(R"(, {"name": "NonePostProcessing", "behaviours": [{"type": "Camera"}]})");
  EXPECT_FALSE(AllCameras::NonePostProcessing()->Owner().IsActiveSelf());

  Screen::Resize(2048, 1536);
  OpenStage();
  Step();
  EXPECT_FALSE(AllCameras::NonePostProcessing());
  // The width stays in view and the height grows: 6.09 * 2048 / 1536 is a half width of 8.12
  // units.
  EXPECT_NEAR(AllCameras::PostProcessing()->OrthographicSize, 6.09f, 0.001f);
}

}  // namespace
}  // namespace ObelModel
