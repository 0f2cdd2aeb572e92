#pragma once

#include "engine/core/event.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sorting_group.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

/// The root of UI graphics. Its rectangle covers the screen and is `ReferenceWidth` units wide, whatever the screen's
/// size. It stands in front of the last camera that sees its object's layer; when none does, it is drawn over all
/// cameras, and world coordinates are screen pixels. Its graphics are drawn in the order of the hierarchy.
///
/// A canvas inside another keeps the rectangle it was given, and only sorts its graphics as one.
class Canvas final : public SortingGroup {
 public:
  static constexpr float ReferenceWidth = 1624;

  /// The camera that shows the canvas, if any.
  Ref<Camera> GetCamera() const;

  bool SortsByDistance() const override { return false; }

  static void Describe(TypeBuilder<Canvas>& type);

 private:
  void OnEnabled() override;
  void OnDisabled() override { _layout.Reset(); }
  /// The scene's cameras may have started after the canvas.
  void OnStart() override { FitScreen(); }

  Ref<Canvas> Outer() const;
  void FitScreen();

  Ref<Camera> _camera;
  Subscription _layout;
};

/// Hides the graphics on and below its object outside its rectangle, from the eye and from the pointer.
class Clipper final : public Behaviour {};

}  // namespace Engine
