/*
 * Converts points between the screen and a rectangle by way of one matrix from local to screen
 * coordinates, and measures upright bounds from four corners. `ScreenToLocal` does the main work;
 * the world conversion and the containment test build on it and pass on its empty result as
 * nothing or false.
 */
#include "engine/ui/ui_space.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/scene_object.h"

namespace Engine {

Vector2 UiSpace::WorldToScreen(Vector3 point, const Ref<Camera>& camera) {
  return camera ? camera->WorldToScreenPoint(point) : point;
}

std::optional<Vector3> UiSpace::ScreenToWorld(const RectTransform& rect, Vector2 point, const Ref<Camera>& camera) {
  const std::optional<Vector2> local = ScreenToLocal(rect, point, camera);
  return local ? std::optional(rect.Owner().TransformPoint(Vector3(*local, 0))) : std::nullopt;
}

std::optional<Vector2> UiSpace::ScreenToLocal(const RectTransform& rect, Vector2 point, const Ref<Camera>& camera) {
  const Matrix& toWorld = rect.Owner().LocalToWorld();
  const Matrix toScreen = camera ? camera->WorldToScreen() * toWorld : toWorld;
  // Local z is 0 on the rectangle's plane, so two axes and the translation are enough. With axes
  // scaled by 2 and a translation of (100, 50), the screen point (140, 70) is (20, 10) locally.
  // Nothing is divided by w, so the matrix must be free of perspective.
  const glm::mat2 axes(toScreen);
  if (std::abs(glm::determinant(axes)) < 1e-10f) return std::nullopt;
  return glm::inverse(axes) * (point - Vector2(toScreen[3]));
}

bool UiSpace::ContainsScreenPoint(const RectTransform& rect, Vector2 point, const Ref<Camera>& camera) {
  const std::optional<Vector2> local = ScreenToLocal(rect, point, camera);
  return local && rect.LocalRect().Contains(*local);
}

Rect UiSpace::BoundsIn(const RectTransform& rect, const SceneObject& space) {
  std::array<Vector3, 4> corners = rect.WorldCorners();
  for (Vector3& corner : corners) corner = space.InverseTransformPoint(corner);
  return BoundsOf(corners);
}

Rect UiSpace::BoundsOf(const std::array<Vector3, 4>& corners) {
  // Starting from a corner instead of zero keeps the origin out of bounds that do not contain it.
  Vector3 min = corners[0];
  Vector3 max = corners[0];
  for (const Vector3& corner : corners) {
    min = glm::min(min, corner);
    max = glm::max(max, corner);
  }
  return Rect::FromCorners(min, max);
}

void UiSpace::Describe(TypeBuilder<UiSpace>& type) {
  type.Static("WorldToScreen", &WorldToScreen)
      .Static("ScreenToWorld", &ScreenToWorld)
      .Static("ScreenToLocal", &ScreenToLocal)
      .Static("ContainsScreenPoint", &ContainsScreenPoint);
}

}  // namespace Engine
