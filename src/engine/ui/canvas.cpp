/*
 * Fits an outermost canvas to the screen when it is enabled, when it starts and in each layout
 * phase, looking up its camera anew each time. A nested canvas leaves its rectangle alone and
 * passes camera queries outwards.
 */
#include "engine/ui/canvas.h"

#include "engine/core/frame_loop.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"

namespace Engine {

Ref<Camera> Canvas::GetCamera() const {
  const Ref<Canvas> outer = Outer();
  return outer ? outer->GetCamera() : _camera;
}

void Canvas::OnEnabled() {
  // `FitScreen` dereferences the rectangle, so it has to exist first.
  Owner().AddBehaviour<RectTransform>();
  FitScreen();
  _layout = FrameLoop::Subscribe(FramePhase::Layout, Bind(this, &Canvas::FitScreen));
}

Ref<Canvas> Canvas::Outer() const {
  const Ref<SceneObject> parent = Owner().Parent();
  return parent ? parent->GetBehaviourInParents<Canvas>() : nullptr;
}

void Canvas::FitScreen() {
  if (Outer()) return;
  SceneObject& object = Owner();
  _camera = Camera::Showing(object);

  // A screen of 3248 by 1624 pixels gives 2 pixels per unit and a height of 812 units.
  const float pixelsPerUnit = Screen::Size().x / ReferenceWidth;
  RectTransform& rect = *object.GetRect();
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSize({ReferenceWidth, Screen::Size().y / pixelsPerUnit});

  const Vector3 middle(Screen::Size() / 2.0f, 0);
  const Vector3 position = _camera ? _camera->ScreenToWorldPoint(middle) : middle;
  const Vector3 rotation = _camera ? _camera->Owner().Rotation() : Vector3();
  // Dividing by the parent's world scale cancels it out; the lower bound avoids a division by
  // zero.
  const Vector3 scale = Vector3(_camera ? pixelsPerUnit / _camera->PixelsPerUnit() : pixelsPerUnit) /
                        glm::max(object.Parent() ? object.Parent()->WorldScale() : Vector3(1), 1e-6f);
  // Setting any of them makes every transform below stale.
  if (object.LocalScale() != scale) object.SetLocalScale(scale);
  if (object.Rotation() != rotation) object.SetRotation(rotation);
  if (object.Position() != position) object.SetPosition(position);
}

void Canvas::Describe(TypeBuilder<Canvas>& type) { type.Base<SortingGroup>().Property("Camera", &Canvas::GetCamera); }

}  // namespace Engine
