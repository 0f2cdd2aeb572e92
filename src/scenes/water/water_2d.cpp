/*
 * Animates a strip of water by moving the top vertices of a mesh while its bottom stays still.
 * `Setup` works out the column counts, creates one swinging point per coarse column and builds the
 * mesh. On each frame `Advance` moves those points first, then `OnFrame` eases the smoothed
 * columns between neighbouring points and copies the positions into the mesh.
 */
#include "scenes/water/water_2d.h"

#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/easing.h"

namespace ObelModel {
namespace {

float Around(float middle, float randomness) { return Random::Range(middle - randomness, middle + randomness); }

float RandomSign() { return Random::Range(0, 2) == 0 ? -1 : 1; }

}  // namespace

VertexTransform::VertexTransform(float height, float randomness)
    : position(height / 2),
      velocity(Around(RandomSign(), randomness) * 0.6f),
      acceleration(Around(RandomSign(), randomness)) {}

void VertexTransform::Describe(TypeBuilder<VertexTransform>& type) {
  type.Field("position", &VertexTransform::position)
      .Field("velocity", &VertexTransform::velocity)
      .Field("acceleration", &VertexTransform::acceleration);
}

void Water2D::Setup() {
  const auto renderer = Owner().GetBehaviour<MeshRenderer>();
  if (!renderer) return Console::Error("Water 2D - No MeshFilter component attached to the water object.");

  // With 4 segments and a softness of 2 there are 5 points, 3 faces per segment, 12 faces in all
  // and 13 columns. The clamps leave at least one face, so the division by `softSegments` below is
  // never by zero.
  vertexCount = Clamp(segments, 1, 100) + 1;
  softFacesPerSegment = Clamp(softness, 0, 100) + 1;
  softSegments = (vertexCount - 1) * softFacesPerSegment;
  softVertexCount = softSegments + 1;
  lowerLimit = -1;
  upperLimit = 1;

  vertexTransforms.clear();
  for (int i = 0; i < vertexCount; ++i) vertexTransforms.emplace_back(size.y, randomness);

  mesh = New<Mesh>();
  for (int column = 0; column < softVertexCount; ++column) {
    const float share = static_cast<float>(column) / static_cast<float>(softSegments);
    // The top goes in before the bottom, so column c has its top at index 2c, which `OnFrame`
    // relies on.
    for (const Vector2& corner : {Vector2(share, 1), Vector2(share, 0)}) {
      mesh->Vertices.emplace_back((corner - 0.5f) * size, 0);
      mesh->TexCoords.push_back(corner);
    }
  }
  // Even indices are tops and odd ones bottoms: the first face is (0, 3, 1) and (0, 2, 3).
  for (int top = 0; top < 2 * softSegments; top += 2) {
    mesh->Triangles.insert(mesh->Triangles.end(), {top, top + 3, top + 1, top, top + 2, top + 3});
  }
  vertices = mesh->Vertices;
  renderer->SetOwnMesh(mesh);
}

void Water2D::OnCreated() {
  const auto renderer = Owner().GetBehaviour<MeshRenderer>();
  // Stored points are kept, and the mesh that goes with them is fetched from the renderer.
  if (renderer && !vertexTransforms.empty()) {
    mesh = renderer->OwnMesh();
  } else {
    Setup();
  }
}

void Water2D::OnFrame() {
  // Without a renderer `Setup` leaves no mesh, and zero faces would make the division below fail.
  if (!mesh || softFacesPerSegment < 1) return;
  for (VertexTransform& point : vertexTransforms) Advance(point);

  for (int column = 0; column < softVertexCount; ++column) {
    // With 3 faces per segment, column 7 lies one step past point 2. The last column has step 0,
    // so no point beyond the end is read.
    const auto [coarse, step] = std::div(column, softFacesPerSegment);
    const float left = At(vertexTransforms, coarse).position;
    const float right = step == 0 ? left : At(vertexTransforms, coarse + 1).position;
    const float share = static_cast<float>(step) / static_cast<float>(softFacesPerSegment);
    At(vertices, 2LL * column).y = Lerp(left, right, Eased(Easing::InOutQuad, share));
  }
  mesh->Vertices = vertices;
}

void Water2D::Advance(VertexTransform& point) const {
  const float top = size.y / 2;
  if (point.position < top + lowerLimit * waveHeight && point.velocity < 0) {
    point.acceleration = Around(1, randomness);
  } else if (point.position > top + upperLimit * waveHeight && point.velocity > 0) {
    point.acceleration = -Around(1, randomness);
  }

  // The limit counts only in the direction of the acceleration, so a point at full speed can still
  // be slowed and turned.
  const bool isBelowLimit =
      point.acceleration < 0 ? point.velocity > -speedMultiplier : point.velocity < speedMultiplier;
  if (isBelowLimit) point.velocity += point.acceleration * Clock::Delta() * accelerationMultiplier;
  point.position += point.velocity * Clock::Delta() * speedMultiplier;
}

void Water2D::Describe(TypeBuilder<Water2D>& type) {
  type.Base<Behaviour>()
      .Field("size", &Water2D::size)
      .Field("segments", &Water2D::segments)
      .Field("softness", &Water2D::softness)
      .Field("speedMultiplier", &Water2D::speedMultiplier)
      .Field("accelerationMultiplier", &Water2D::accelerationMultiplier)
      .Field("waveHeight", &Water2D::waveHeight)
      .Field("randomness", &Water2D::randomness)
      .Field("vertexCount", &Water2D::vertexCount)
      .Field("softVertexCount", &Water2D::softVertexCount)
      .Field("softFacesPerSegment", &Water2D::softFacesPerSegment)
      .Field("softSegments", &Water2D::softSegments)
      .Field("lowerLimit", &Water2D::lowerLimit)
      .Field("upperLimit", &Water2D::upperLimit)
      .Field("vertices", &Water2D::vertices)
      .Field("vertexTransforms", &Water2D::vertexTransforms)
      .Method("Setup", &Water2D::Setup);
}

}  // namespace ObelModel
