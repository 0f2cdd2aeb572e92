#include "scenes/water/water_2d.h"

#include "scenes/scene_types.h"
#include "support/engine_test.h"

namespace ObelModel {
namespace {

class WaterTest : public EngineTest {
 protected:
  WaterTest() { AddSceneTypes(Assembly::Model()); }
};

TEST_F(WaterTest, TheSurfaceSwingsSmoothlyAboutTheTopEdge) {
  OpenScene(R"([{"name": "Sea", "behaviours": [{"type": "MeshRenderer"}, {"type": "Water2D", "size": [8, 2],
    "segments": 2, "softness": 3, "speedMultiplier": 1, "accelerationMultiplier": 5, "waveHeight": 0.2}]}])");
  const auto mesh = Find<MeshRenderer>("Sea")->SharedMesh;
  ASSERT_EQ(mesh->Vertices.size(), 18);
  EXPECT_EQ(mesh->Triangles.size(), 48);
  EXPECT_THAT(std::span(mesh->Triangles).last(6), ElementsAre(14, 17, 15, 14, 16, 17));

  float lowest = 1;
  float highest = 1;
  for (int frame = 0; frame < 600; ++frame) {
    Step();
    const auto top = [&](size_t column) { return mesh->Vertices[2 * column].y; };
    ASSERT_NEAR(top(5), Lerp(top(4), top(8), 0.125f), 1e-5f);
    lowest = std::min(lowest, top(8));
    highest = std::max(highest, top(8));
  }
  EXPECT_NEAR(lowest, 0.7f, 0.05f);
  EXPECT_NEAR(highest, 1.3f, 0.05f);
  EXPECT_EQ(mesh->Vertices.back(), Vector3(4, -1, 0));
}

TEST_F(WaterTest, AMissingMeshOrBadStoredCountsAreLogged) {
  OpenScene(R"([{"name": "Dry", "behaviours": [{"type": "Water2D"}]},
    {"name": "Torn", "behaviours": [{"type": "MeshRenderer"},
      {"type": "Water2D", "softVertexCount": 9, "softFacesPerSegment": 2, "vertexTransforms": [{}]}]}])");
  Step();
  EXPECT_THAT(TakeErrors(), ElementsAre("Water 2D - No MeshFilter component attached to the water object.",
                                        StartsWith("IndexOutOfRangeError")));
}

}  // namespace
}  // namespace ObelModel
