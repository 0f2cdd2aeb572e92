/*
 * Erases a grid of vertices by lowering their opacity along the pointer's strokes, and takes the
 * progress from the opacity that is left. Pressing and dragging both end in `Scratch`, which
 * brings the stroke into the card's own coordinates. `FitMesh` has to run before the vertices are
 * read, since the grid does not exist until then.
 */
#include "engine/ui/controls/scratch_card.h"

#include "engine/ui/ui_space.h"

namespace Engine {
namespace {

/// Along each side of the card.
constexpr int VerticesPerSide = 64;

float DistanceToStroke(Vector2 point, Vector2 from, Vector2 to) {
  const Vector2 stroke = to - from;
  // A press without movement has equal ends; 0 then avoids dividing 0 by 0 and measures from that
  // one point.
  const float along = from == to ? 0 : glm::dot(point - from, stroke) / glm::dot(stroke, stroke);
  return glm::distance(point, Lerp(from, to, along));
}

}  // namespace

void ScratchCard::EraseAll() {
  // The card may not have been painted yet, and `ReportProgress` divides by the number of
  // vertices.
  FitMesh();
  for (Vertex& vertex : _vertices) vertex.Tint.a = 0;
  ReportProgress();
}

void ScratchCard::Paint(DrawList& list) {
  if (_progress >= 1) return;
  FitMesh();
  list.AddTriangles(Cover ? Cover->Source : nullptr, _vertices, _indices);
}

void ScratchCard::FitMesh() {
  // Later calls only move the vertices: their opacity is kept, and the indices are not added a
  // second time.
  const bool isNew = _vertices.empty();
  _vertices.resize(VerticesPerSide * VerticesPerSide);
  const Rect area = Rectangle().LocalRect();
  const Rect texCoords = Cover ? Cover->TexCoords() : DrawList::WholeTexture;
  for (int row = 0; row < VerticesPerSide; ++row) {
    for (int column = 0; column < VerticesPerSide; ++column) {
      const int index = row * VerticesPerSide + column;
      const Vector2 fraction = Vector2(column, row) / (VerticesPerSide - 1.0f);
      _vertices[index].Position = Vector3(area.Min() + fraction * area.Size(), 0);
      _vertices[index].TexCoord = texCoords.Min() + fraction * texCoords.Size();
      if (!isNew || row == 0 || column == 0) continue;
      const int below = index - VerticesPerSide;
      // Two triangles fill the cell to the lower left of this vertex. Vertex 65, at row 1 and
      // column 1, gives 65, 64, 1 and 1, 64, 0.
      _indices.insert(_indices.end(), {index, index - 1, below, below, index - 1, below - 1});
    }
  }
}

void ScratchCard::Scratch(Vector2 from, Vector2 to) {
  const std::optional<Vector2> start = UiSpace::ScreenToLocal(Rectangle(), from, GetCamera());
  const std::optional<Vector2> end = UiSpace::ScreenToLocal(Rectangle(), to, GetCamera());
  if (!start || !end) return;
  FitMesh();
  // An edge that fades over more than one cell hides the grid.
  const float edge = std::max(glm::length(Rectangle().Size()) / VerticesPerSide * 1.5f, 1e-3f);
  for (Vertex& vertex : _vertices) {
    const float outside = DistanceToStroke(vertex.Position, *start, *end) - BrushRadius;
    // Opacity is 0.5 at the brush radius. With a radius of 40 and an edge of 10 it is 0 up to a
    // distance of 35 and 1 from 45 on. The old opacity is the upper bound, so a stroke never
    // brings the cover back.
    vertex.Tint.a = Clamp(outside / edge + 0.5f, 0.0f, vertex.Tint.a);
  }
  ReportProgress();
}

void ScratchCard::ReportProgress() {
  float left = 0;
  for (const Vertex& vertex : _vertices) left += vertex.Tint.a;
  const float progress = 1 - left / static_cast<float>(_vertices.size());
  // The new progress is stored before the event, which is skipped when a stroke erased nothing.
  if (std::exchange(_progress, progress) != progress) OnProgress(progress);
}

void ScratchCard::Describe(TypeBuilder<ScratchCard>& type) {
  type.Base<Graphic>()
      .Field("Cover", &ScratchCard::Cover)
      .Field("BrushRadius", &ScratchCard::BrushRadius)
      .Property("Progress", &ScratchCard::Progress)
      .Method("EraseAll", &ScratchCard::EraseAll);
}

}  // namespace Engine
