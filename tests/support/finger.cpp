#include "support/finger.h"

#include "engine/device/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/ui_space.h"

namespace Engine {

ScreenPoint::ScreenPoint(const Ref<SceneObject>& object) {
  const Vector2 middle = object->GetRect() ? object->GetRect()->LocalRect().Center() : Vector2();
  const Ref<Canvas> canvas = object->GetBehaviourInParents<Canvas>();
  const Ref<Camera> camera = canvas ? canvas->GetCamera() : Camera::Showing(*object);
  Pixels = UiSpace::WorldToScreen(object->TransformPoint(Vector3(middle, 0)), camera);
}

void Finger::Press(const ScreenPoint& point) {
  _position = point.Pixels;
  Input::Inject({PointerAction::Down, _position, _id});
  _sandbox.Step();
}

void Finger::MoveTo(const ScreenPoint& point, int frames) {
  for (int left = frames - 1; left >= 0; --left) {
    _position = point.Pixels + (_position - point.Pixels) * (static_cast<float>(left) / static_cast<float>(left + 1));
    Input::Inject({PointerAction::Move, _position, _id});
    _sandbox.Step();
  }
}

void Finger::Release() {
  Input::Inject({PointerAction::Up, _position, _id});
  _sandbox.Step();
}

void Finger::Tap(const ScreenPoint& point) {
  Press(point);
  Release();
}

void Finger::Drag(const ScreenPoint& from, const ScreenPoint& to, int frames) {
  Press(from);
  MoveBy(Normalized(to.Pixels - from.Pixels) * (PointerRouter::DragThreshold + 1));
  MoveTo(to, frames);
  Release();
}

}  // namespace Engine
