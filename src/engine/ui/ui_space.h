#pragma once

#include <optional>

#include "engine/graphics/camera.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

/// Conversions between the screen and UI rectangles. `camera` is that of the rectangle's canvas; on a canvas without
/// one, world coordinates are screen pixels.
class UiSpace {
 public:
  static Vector2 WorldToScreen(Vector3 point, const Ref<Camera>& camera);
  /// The point of the rectangle's plane that lies under a screen point, in the world and in the rectangle's own
  /// coordinates. Nothing when the rectangle is scaled to nothing or seen edge-on.
  static std::optional<Vector3> ScreenToWorld(const RectTransform& rect, Vector2 point, const Ref<Camera>& camera);
  static std::optional<Vector2> ScreenToLocal(const RectTransform& rect, Vector2 point, const Ref<Camera>& camera);
  static bool ContainsScreenPoint(const RectTransform& rect, Vector2 point, const Ref<Camera>& camera);

  /// The upright bounds of `rect` in the coordinates of `space`.
  static Rect BoundsIn(const RectTransform& rect, const SceneObject& space);
  static Rect BoundsOf(const std::array<Vector3, 4>& corners);

  static void Describe(TypeBuilder<UiSpace>& type);
};

}  // namespace Engine
