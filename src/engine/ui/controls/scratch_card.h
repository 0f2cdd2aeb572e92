#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer/pointer_event.h"

namespace Engine {

/// A cover that the player rubs away, showing what is drawn behind it.
class ScratchCard final : public Graphic, public PointerDownHandler, public DragHandler {
 public:
  /// Null for the plain tint.
  std::shared_ptr<Sprite> Cover;
  /// In the units of the rectangle.
  float BrushRadius = 40;
  /// Raised with the `Progress` whenever that has grown.
  Event<float> OnProgress;

  /// The erased share of the cover, from 0 to 1.
  float Progress() const { return _progress; }
  void EraseAll();

  void OnPointerDown(const PointerEvent& event) override { Scratch(event.Position, event.Position); }
  void OnBeginDrag(const PointerEvent& event) override { Scratch(event.PressPosition, event.Position); }
  void OnDrag(const PointerEvent& event) override { Scratch(event.Position - event.Delta, event.Position); }

  static void Describe(TypeBuilder<ScratchCard>& type);

 private:
  void Paint(DrawList& list) override;

  /// Makes the mesh on first use, and stretches it over the rectangle.
  void FitMesh();
  /// Erases along a stroke between two screen points.
  void Scratch(Vector2 from, Vector2 to);
  void ReportProgress();

  /// A grid whose vertices' opacity is what is left of the cover.
  std::vector<Vertex> _vertices;
  std::vector<int> _indices;
  float _progress = 0;
};

}  // namespace Engine
