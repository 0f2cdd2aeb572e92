#pragma once

#include <vector>

#include "engine/graphics/mesh.h"
#include "framework/model.h"

namespace ObelModel {

/// The height of one point of the water's surface, swinging about the top edge.
struct VertexTransform {
  VertexTransform() = default;
  /// At the top edge of a strip that is `height` high, setting off up or down.
  VertexTransform(float height, float randomness);

  float position = 0;
  float velocity = 0;
  float acceleration = 0;

  static void Describe(TypeBuilder<VertexTransform>& type);
};

/// A strip of water with gentle random waves, drawn by the `MeshRenderer` of its object. The tops of the coarse
/// columns swing on their own, and those in between follow a smooth curve.
class Water2D final : public Behaviour {
 public:
  Vector2 size;
  /// The coarse columns, 1 to 100, and the smoothed ones inside each, 0 to 100.
  int segments = 1;
  int softness = 0;
  float speedMultiplier = 0;
  float accelerationMultiplier = 0;
  /// How far from the top edge a point gets before it begins to turn back.
  float waveHeight = 0;
  /// The spread of the speeds and accelerations, below 1.
  float randomness = 0;

  /// Builds a level surface and its mesh. It runs by itself when the scene has stored none.
  void Setup();

  static void Describe(TypeBuilder<Water2D>& type);

 private:
  void OnCreated() override;
  void OnFrame() override;
  void Advance(VertexTransform& point) const;

  int vertexCount = 0;
  int softVertexCount = 0;
  int softFacesPerSegment = 0;
  int softSegments = 0;
  float lowerLimit = -1;
  float upperLimit = 1;
  /// The top and the bottom of each column, from the left.
  std::vector<Vector3> vertices;
  std::vector<VertexTransform> vertexTransforms;
  std::shared_ptr<Mesh> mesh;
};

}  // namespace ObelModel
