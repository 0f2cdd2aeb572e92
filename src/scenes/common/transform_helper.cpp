/*
 * Clamps points to a border that is symmetric about zero, and converts positions between the world
 * and the UI by way of the screen. A conversion takes two cameras, the scene's from the caller and
 * the one from `AllCameras::UICamera`, so `AllCameras` must have been created before. The border
 * factors sit in one global record; they act on `CheckBorder` but not on `EdgeDetection`.
 */
#include "scenes/common/transform_helper.h"

#include "engine/core/global.h"
#include "engine/ui/ui_space.h"
#include "framework/helpers/scene_size.h"
#include "scenes/common/all_cameras.h"

namespace ObelModel {
namespace {

struct Border {
  Vector2 Scale{1, 1};
};

// Returns a reference, through which the setters below write into the shared record.
Vector2& BorderScale() { return Global<Border>::Get().Scale; }

// `reach` is the distance allowed on either side of zero. It must not be negative, or the lower
// bound would lie above the upper one.
Vector2 ClampWithin(Vector2 point, Vector2 reach) {
  return {Clamp(point.x, -reach.x, reach.x), Clamp(point.y, -reach.y, reach.y)};
}

void SetCoordinate(SceneObject& target, int axis, float value) {
  Vector3 position = target.Position();
  position[axis] = value;
  target.SetPosition(position);
}

}  // namespace

float TransformHelper::BorderXScale() { return BorderScale().x; }

void TransformHelper::SetBorderXScale(float scale) { BorderScale().x = scale; }

float TransformHelper::BorderYScale() { return BorderScale().y; }

void TransformHelper::SetBorderYScale(float scale) { BorderScale().y = scale; }

Vector2 TransformHelper::CheckBorder(Vector2 value, Vector2 borderSize, Vector2 spriteSize, Vector2 scale) {
  // Half of the scaled sprite comes off the border, so that its edge stops there and not its
  // middle. A border of 10 with factor 1 and a sprite of 4 at scale 0.5 leave 10 - 4 * 0.5 * 0.5 =
  // 9.
  return ClampWithin(value, BorderScale() * borderSize - spriteSize * 0.5f * scale);
}

Vector3 TransformHelper::CheckBorder(Vector3 value, Vector2 borderSize, Vector2 spriteSize, Vector2 scale) {
  return {CheckBorder(Vector2(value), borderSize, spriteSize, scale), value.z};
}

Vector2 TransformHelper::SceneBorder() { return {SceneSize::Width(), SceneSize::Height()}; }

Vector2 TransformHelper::World2UI(const Ref<RectTransform>& parent, Vector2 position, const Ref<Camera>& sceneCamera) {
  const Vector2 onScreen = sceneCamera->WorldToScreenPoint({position, 0});
  // A screen point that has no counterpart on the parent gives (0, 0), the same result as a hit on
  // that point.
  return UiSpace::ScreenToLocal(*parent, onScreen, AllCameras::UICamera()).value_or(Vector2());
}

Vector2 TransformHelper::World2UI(const Ref<RectTransform>& parent, const Ref<SceneObject>& target,
                                  const Ref<Camera>& sceneCamera) {
  // Drops the target's z; the overload projects the point at z 0.
  return World2UI(parent, Vector2(target->Position()), sceneCamera);
}

Vector2 TransformHelper::World2UIWithEdge(const Ref<RectTransform>& parent, const Ref<SceneObject>& target,
                                          Vector2 size, const Ref<Camera>& sceneCamera) {
  return UIUtils::EdgeDetection(World2UI(parent, target, sceneCamera), size);
}

Vector3 TransformHelper::UI2ScreenPoint(const Ref<RectTransform>& target, const Ref<Camera>& sceneCamera) {
  // The UI camera takes the rectangle's position to the screen, and the scene camera takes it from
  // there into the world.
  return sceneCamera->ScreenToWorldPoint(
      {UiSpace::WorldToScreen(target->Owner().Position(), AllCameras::UICamera()), 0});
}

void TransformHelper::SetX(const Ref<SceneObject>& target, float x) { SetCoordinate(*target, 0, x); }

void TransformHelper::SetY(const Ref<SceneObject>& target, float y) { SetCoordinate(*target, 1, y); }

void TransformHelper::SetZ(const Ref<SceneObject>& target, float z) { SetCoordinate(*target, 2, z); }

void TransformHelper::Describe(TypeBuilder<TransformHelper>& type) {
  // `World2UI` is overloaded, so a lambda picks the version that takes an object.
  type.StaticProperty("BorderXScale", &BorderXScale, &SetBorderXScale)
      .StaticProperty("BorderYScale", &BorderYScale, &SetBorderYScale)
      .Static("World2UI", [](const Ref<RectTransform>& parent, const Ref<SceneObject>& target,
                             const Ref<Camera>& sceneCamera) { return World2UI(parent, target, sceneCamera); });
}

Vector2 UIUtils::EdgeDetection(Vector2 rectPos, Vector2 size) {
  // Halves the border as well as the size, unlike `CheckBorder`, which takes its border as the
  // reach itself. A border of 20 and a size of 4 keep the middle within (20 - 4) / 2 = 8 of zero,
  // and the edge within 10.
  return ClampWithin(rectPos, (TransformHelper::SceneBorder() - size) / 2.0f);
}

}  // namespace ObelModel
