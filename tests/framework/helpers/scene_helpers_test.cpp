#include "engine/scene/rect_transform.h"
#include "framework/app/app_config.h"
#include "framework/helpers/layer_names.h"
#include "framework/helpers/position_helper.h"
#include "framework/helpers/reference_collector.h"
#include "framework/helpers/scene_object_helper.h"
#include "framework/helpers/scene_size.h"
#include "support/framework_test.h"

namespace ObelModel {
namespace {

class SceneHelpersTest : public FrameworkTest {
 protected:
  SceneHelpersTest() {
    OpenScene(R"([{"name": "Card",
      "behaviours": [{"type": "ReferenceCollector", "data": [["Part", "./Front"], ["Part", "./Front/Mark"]]}],
      "children": [{"name": "Front", "children": [{"name": "Mark"}]}]}])");
    card = Find("Card");
  }

  Ref<SceneObject> card;
};

TEST_F(SceneHelpersTest, ObjectsAreHiddenInTheConfiguredWay) {
  for (const bool byScale : {false, true}) {
    AppConfigHelper::App().UseScaleSetActive = byScale;
    SceneObjectHelper::SetActive(card, 0);
    EXPECT_FALSE(SceneObjectHelper::IsActive(card));
    EXPECT_EQ(card->IsActiveSelf(), byScale);
    SceneObjectHelper::SetActive(card, 0.5f);
    EXPECT_TRUE(SceneObjectHelper::IsActive(card));
    EXPECT_EQ(card->LocalScale(), Vector3(byScale ? 0.5f : 1));
  }
}

TEST_F(SceneHelpersTest, ACopysReferencesLeadIntoTheCopyAndMistakesAreNamed) {
  const auto references = card->Instantiate()->GetBehaviour<ReferenceCollector>();
  EXPECT_EQ(references->Get<SceneObject>("Part"), references->Owner().Child(0));

  EXPECT_FALSE(references->Get<Behaviour>("Part") || references->Get<SceneObject>("Back") ||
               references->GetComponent<RectTransform>("Part"));
  EXPECT_THAT(TakeErrors(),
              ElementsAre("ReferenceCollector Key is null! Check Back",
                          "ReferenceCollector component is null, From: Card, T=RectTransform, Name=Part"));
  EXPECT_THAT([] { SceneObjectHelper::Get<SceneObject>(Find("Mark"), "Part"); },
              ThrowsWith("获取Mark的ReferenceCollector key失败, key: Part"));
}

TEST_F(SceneHelpersTest, ALayerSpreadsBelowAnObjectButNotToIt) {
  LayerNames::SetLayerRecursive(card, LayerNames::UNIT);
  EXPECT_EQ(LayerNames::GetLayerStr(card->Layer()), "Default");
  EXPECT_EQ(LayerNames::GetLayerStr(Find("Mark")->Layer()), "Unit");
}

TEST_F(SceneHelpersTest, TheSceneSizeIsThatOfTheScreenAtItsFirstUse) {
  const std::pair<glm::ivec2, Vector2> cases[] = {
      {{2436, 1125}, {8.1f, 3.7f}}, {{2048, 1536}, {8.1f, 6.009f}}, {{812, 812}, {4.05f, 6.1f}}};
  for (const auto& [screen, size] : cases) {
    Restart();
    for (const glm::ivec2& current : {screen, {100, 50}}) {
      Screen::Resize(current.x, current.y);
      EXPECT_THAT(Vector2(SceneSize::Width(), SceneSize::Height()), IsNear(size));
    }
    EXPECT_EQ(ResolutionHelper::Height(), 812);
  }
}

TEST(PositionHelperTest, GeometryOnTheGround) {
  using Helper = PositionHelper;
  const Vector3 forward(0, 0, 1);
  EXPECT_THAT(Helper::AngleToQuaternion(0) * forward, IsNear(Vector3(1, 0, 0)));
  for (const Vector3& target : {Vector3(1, 2, -2), Vector3(0, 3, 0)}) {
    EXPECT_THAT(Helper::GetVector3ToQuaternion({}, target) * forward, IsNear(target / 3.0f));
  }
  EXPECT_NEAR(Helper::Vector3ToAngle360(forward, {1, 0, 0}), 90, 1e-3);
  EXPECT_NEAR(Helper::Vector3ToAngle360(forward, {-1, 0, 0}), 270, 1e-3);
  EXPECT_NEAR(Helper::DistanceOfPointToVector({1, 0, 0}, {1, 5, 2}, {4, 9, 7}), 3, 1e-3);
  EXPECT_TRUE(Helper::PointOnLeftSideOfVector(forward, {1, 0, 0}, {0, 0, 5}));

  float distance = 0;
  EXPECT_TRUE(Helper::RayCastSphere({{}, forward}, {3, 0, 4}, 4, distance));
  EXPECT_NEAR(distance, std::sqrt(34) - 5, 1e-3);
  EXPECT_FALSE(Helper::RayCastSphere({{}, forward}, {3, 0, 4}, 3, distance));
}

}  // namespace
}  // namespace ObelModel
