/*
 * Draws UI graphics and tests them against the pointer, taking account of the objects above them.
 * For drawing, `Survey` gathers movement, opacity and clip from the root down, and `Draw` sets
 * them on the list before `Paint` adds triangles. Hit testing walks up the parents instead, and
 * asks the subclass last.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_animation.h"
#include "engine/ui/ui_space.h"

namespace Engine {
namespace {

/// What the objects above a graphic, and its own, do to its picture.
struct Surroundings {
  /// Applied in the world, after the objects' own transforms.
  Matrix Movement;
  float Opacity = 1;
  // Empty when no clipper applies.
  std::optional<Rect> Clip;
};

Rect Overlap(const Rect& one, const Rect& other) {
  const Vector2 min = glm::max(one.Min(), other.Min());
  // Rectangles that do not meet give an empty one and not a negative size: 0 to 10 with 20 to 30
  // becomes 20 to 20.
  return Rect::FromCorners(min, glm::max(min, glm::min(one.Max(), other.Max())));
}

template <class T>
Ref<T> Running(const SceneObject& object) {
  const Ref<T> behaviour = object.GetBehaviour<T>();
  return behaviour && behaviour->IsRunning() ? behaviour : nullptr;
}

bool HasDisabledCanvas(const SceneObject& object) {
  const Ref<Canvas> canvas = object.GetBehaviour<Canvas>();
  return canvas && !canvas->IsEnabled();
}

Surroundings Survey(const SceneObject& object) {
  // Parents come first, so that an object's own movement is applied before theirs.
  Surroundings around = object.Parent() ? Survey(*object.Parent()) : Surroundings();
  // Later factors cannot raise it from 0, so a disabled canvas hides everything beneath it.
  if (HasDisabledCanvas(object)) around.Opacity = 0;
  if (const Ref<UiAnimation> animation = Running<UiAnimation>(object)) {
    around.Movement *= animation->Movement();
    around.Opacity *= animation->Opacity();
  }
  if (Running<Clipper>(object) && object.GetRect()) {
    std::array<Vector3, 4> corners = object.GetRect()->WorldCorners();
    // The object's own animation is already in the movement, so a clipper's area moves along with
    // it.
    for (Vector3& corner : corners) corner = around.Movement * Vector4(corner, 1);
    const Rect bounds = UiSpace::BoundsOf(corners);
    // The first clipper on the way down overlaps with itself, which leaves its bounds unchanged.
    around.Clip = Overlap(bounds, around.Clip.value_or(bounds));
  }
  return around;
}

}  // namespace

RectTransform& Graphic::Rectangle() const {
  const Ref<RectTransform> rect = Owner().GetRect();
  return rect ? *rect : *Owner().AddBehaviour<RectTransform>();
}

Ref<Camera> Graphic::GetCamera() const {
  const Ref<Canvas> canvas = Owner().GetBehaviourInParents<Canvas>();
  return canvas ? canvas->GetCamera() : Camera::Showing(Owner());
}

bool Graphic::IsHitAt(Vector2 screenPoint) {
  if (!ReceivesPointer || !IsRunning()) return false;
  const Ref<Camera> camera = GetCamera();
  const auto isWithin = [&](const RectTransform& rect) {
    return UiSpace::ContainsScreenPoint(rect, screenPoint, camera);
  };
  if (!isWithin(Rectangle())) return false;
  // Begins with the graphic's own object, whose clipper or canvas counts as well.
  for (Ref<SceneObject> object = Owner(); object; object = object->Parent()) {
    if (HasDisabledCanvas(*object)) return false;
    if (Running<Clipper>(*object) && object->GetRect() && !isWithin(*object->GetRect())) return false;
  }
  return CatchesPointer(screenPoint, camera);
}

void Graphic::Draw(DrawList& list) {
  const Surroundings around = Survey(Owner());
  if (around.Opacity <= 0 || Owner().WorldScale().x == 0) return;
  list.SetTransform(around.Movement * Owner().LocalToWorld());
  // Multiplies the tint that the list already holds; the surrounding opacity only affects the
  // alpha.
  list.SetTint(Color::FromVector(list.Tint().ToVector() * _shade.WithAlpha(_shade.a * around.Opacity).ToVector()));
  list.SetClip(around.Clip);
  Paint(list);
}

void Graphic::OnLateFrame() {
  const Vector2 size = Rectangle().Size();
  // `_size` starts empty, so the first frame counts as a change. An override of `OnLateFrame` must
  // call this one to keep `OnResized` working.
  if (std::exchange(_size, size) != size) OnResized();
}

void Graphic::Describe(TypeBuilder<Graphic>& type) {
  type.Base<Renderer>().Field("ReceivesPointer", &Graphic::ReceivesPointer);
}

}  // namespace Engine
