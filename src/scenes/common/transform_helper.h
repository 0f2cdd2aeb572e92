#pragma once

#include "engine/graphics/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "framework/model.h"

namespace ObelModel {

/// Keeps things inside the visible scene, and carries points between the world and the UI.
class TransformHelper {
 public:
  /// Factors on every border; both are 1 at first.
  static float BorderXScale();
  static void SetBorderXScale(float scale);
  static float BorderYScale();
  static void SetBorderYScale(float scale);

  /// Clamps the middle of a sprite so that all of it lies between `-borderSize` and `borderSize`. z passes through.
  static Vector2 CheckBorder(Vector2 value, Vector2 borderSize, Vector2 spriteSize, Vector2 scale);
  static Vector3 CheckBorder(Vector3 value, Vector2 borderSize, Vector2 spriteSize, Vector2 scale);
  /// The half-extents of the `SceneSize`, which is the border of all that is dragged or wanders.
  static Vector2 SceneBorder();

  /// The point of the UI rectangle `parent` that covers a point of the world on the screen.
  static Vector2 World2UI(const Ref<RectTransform>& parent, Vector2 position, const Ref<Camera>& sceneCamera);
  static Vector2 World2UI(const Ref<RectTransform>& parent, const Ref<SceneObject>& target,
                          const Ref<Camera>& sceneCamera);
  static Vector2 World2UIWithEdge(const Ref<RectTransform>& parent, const Ref<SceneObject>& target, Vector2 size,
                                  const Ref<Camera>& sceneCamera);
  /// The point of the world, at the scene camera's own depth, that a UI rectangle's position covers.
  static Vector3 UI2ScreenPoint(const Ref<RectTransform>& target, const Ref<Camera>& sceneCamera);

  /// Each replaces one coordinate of the world position.
  static void SetX(const Ref<SceneObject>& target, float x);
  static void SetY(const Ref<SceneObject>& target, float y);
  static void SetZ(const Ref<SceneObject>& target, float z);

  static void Describe(TypeBuilder<TransformHelper>& type);
};

namespace UIUtils {

/// Clamps the middle of a rectangle of `size` so that all of it lies within half of the `SceneSize`.
Vector2 EdgeDetection(Vector2 rectPos, Vector2 size);

}  // namespace UIUtils
}  // namespace ObelModel
