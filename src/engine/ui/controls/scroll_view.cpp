/*
 * Moves a content rectangle by dragging, gliding and springing back. A drag records where the
 * content and the pointer started, and each move places the content relative to that start. Late
 * in the frame `OnLateFrame` either measures the pointer's velocity, while dragging, or lets
 * `Glide` use that velocity up. It then reports the position if it differs from the last one
 * reported. `Range` gives the limits that all of these steps share.
 */
#include "engine/ui/controls/scroll_view.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/ui/ui_space.h"

namespace Engine {
namespace {

// Rates are per second: a quantity falls to 1/e in 1/rate seconds.
constexpr float GlideDecayRate = 2.5f;
constexpr float SpringRate = 14;
constexpr float VelocitySmoothingRate = 25;
/// Below this speed, and this distance from its range, the content comes to rest.
constexpr float RestSpeed = 5;
constexpr float RestDistance = 0.25f;

/// How far the content follows a pull past its end: half as far at first, and never further than `limit`.
float Resist(float pull, float limit) { return limit > 0 ? pull * limit / (2 * limit + std::abs(pull)) : 0; }

}  // namespace

Vector2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  // The content's lower left corner is in view at the top of the range, so travel counts down from
  // there. With a range 200 wide, content 50 below the maximum gives 0.25.
  const Vector2 travelled = range.Max() - Content->AnchoredPosition();
  return {range.width > 0 ? travelled.x / range.width : 0, range.height > 0 ? travelled.y / range.height : 0};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!IsRunning() || !Content) return;
  // Starts from the press and not from the current place, so the movement made before the drag was
  // recognised counts too.
  const std::optional<Vector2> pointer = UiSpace::ScreenToLocal(*Viewport(), event.PressPosition, event.PressCamera);
  if (!pointer) return;
  _isDragging = true;
  _velocity = {};
  _contentAtDragStart = Content->AnchoredPosition();
  // All three start alike, so the first velocity also covers the way from the press.
  _pointerAtDragStart = _pointerAtLastFrame = _pointer = *pointer;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_isDragging) return;
  // A pointer that cannot be brought into the viewport stays at its last known place.
  _pointer = UiSpace::ScreenToLocal(*Viewport(), event.Position, event.PressCamera).value_or(_pointer);

  const Rect range = Range();
  // Worked out from the start of the drag and not step by step, so what clamping or resistance
  // holds back is not lost when the pointer returns.
  const Vector2 wanted = _contentAtDragStart + _pointer - _pointerAtDragStart;
  Vector2 position = Content->AnchoredPosition();
  for (const int axis : {0, 1}) {
    if (Axes()[axis] == 0) continue;
    position[axis] = Clamp(wanted[axis], range.Min()[axis], range.Max()[axis]);
    // A pull of 50 past the end of a viewport 100 long moves the content by 50 * 100 / (200 + 50)
    // = 20.
    if (IsElastic) position[axis] += Resist(wanted[axis] - position[axis], Viewport()->Size()[axis]);
  }
  Content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
  _isDragging = false;
  if (!HasInertia) _velocity = {};
}

void ScrollView::OnDisabled() {
  _isDragging = false;
  _velocity = {};
}

void ScrollView::OnLateFrame() {
  const float seconds = Clock::RealDelta();
  // The velocity below is divided by `seconds`.
  if (!Content || seconds <= 0) return;
  if (_isDragging) {
    // Measured on the pointer, since the content may be moved by others too.
    const Vector2 velocity = (_pointer - std::exchange(_pointerAtLastFrame, _pointer)) * Axes() / seconds;
    // The older velocity keeps a share that shrinks with the time passed, about 0.61 after 0.02
    // seconds. A pointer held still before its release therefore loses its speed, and the content
    // is not flung.
    _velocity = Lerp(velocity, _velocity, std::exp(-VelocitySmoothingRate * seconds));
  } else {
    Glide(seconds);
  }

  if (Content->AnchoredPosition() == _reportedPosition) return;
  // Stored before the event, so that a move made by a listener is reported in the next frame.
  _reportedPosition = Content->AnchoredPosition();
  OnValueChanged.Invoke(NormalizedPosition());
}

Rect ScrollView::Range() const {
  const Rect view = Viewport()->LocalRect();
  const Rect content = Content->LocalRect();
  const Vector2 scale = Content->Owner().LocalScale();
  // The point in the viewport from which the anchored position is measured to the content's pivot.
  const Vector2 anchor =
      view.Min() + view.Size() * glm::mix(Content->AnchorMin(), Content->AnchorMax(), Content->Pivot());

  // Content smaller than the viewport counts as grown to its size about the pivot.
  const Vector2 size = glm::max(content.Size() * scale, view.Size());
  // Here the lower left corners meet; at the minimum the upper right corners do. For a viewport
  // from 0 to 100 and content 300 long, with pivot and anchors at 0.5, the anchor is 50, the
  // maximum 0 + 150 - 50 = 100 and the minimum 100 - 200 = -100.
  const Vector2 max = view.Min() + size * Content->Pivot() - anchor;
  return Rect::FromCorners(max - (size - view.Size()), max);
}

void ScrollView::Glide(float seconds) {
  const Rect range = Range();
  Vector2 position = Content->AnchoredPosition();
  for (const int axis : {0, 1}) {
    if (Axes()[axis] == 0) continue;
    const auto within = [&](float place) { return Clamp(place, range.Min()[axis], range.Max()[axis]); };
    float& place = position[axis];
    float& speed = _velocity[axis];

    const float overshoot = place - within(place);
    if (IsElastic && overshoot != 0) {
      // One step of a critically damped spring.
      const float decay = std::exp(-SpringRate * seconds);
      // Exact solution for the whole step, so a long frame does not make the spring unstable. It
      // uses the speed from before the step, as does the new speed below.
      const float push = (speed + SpringRate * overshoot) * seconds;
      place += (overshoot + push) * decay - overshoot;
      speed = (speed - SpringRate * push) * decay;
    } else {
      // The decay makes a fling at 1000 units a second travel about 1000 / 2.5 = 400 units.
      place += speed * seconds;
      speed *= std::exp(-GlideDecayRate * seconds);
    }

    // Both must be small: a spring can be slow while still far out, or cross the end at full
    // speed.
    const bool isAtRest = std::abs(speed) < RestSpeed && std::abs(place - within(place)) < RestDistance;
    // Without elasticity the content stops dead at its end.
    if (isAtRest || (!IsElastic && place != within(place))) {
      place = within(place);
      speed = 0;
    }
  }
  if (position != Content->AnchoredPosition()) Content->SetAnchoredPosition(position);
}

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
  type.Base<Behaviour>()
      .Field("Content", &ScrollView::Content)
      .Field("ScrollsHorizontally", &ScrollView::ScrollsHorizontally)
      .Field("ScrollsVertically", &ScrollView::ScrollsVertically)
      .Field("IsElastic", &ScrollView::IsElastic)
      .Field("HasInertia", &ScrollView::HasInertia)
      .Field("OnValueChanged", &ScrollView::OnValueChanged)
      .Property("NormalizedPosition", &ScrollView::NormalizedPosition)
      .Property("Velocity", &ScrollView::Velocity, &ScrollView::SetVelocity);
}

}  // namespace Engine
