/*
 * Turns a pointer position into a value along a track, and shows the value through the anchors of
 * the fill and the handle. Presses and drags go through `ValueAt` to `SetValue`, which clamps,
 * stores, shows and then reports.
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/ui_space.h"

namespace Engine {

void Slider::SetValue(float value) {
  value = Clamp(value, 0.0f, 1.0f);
  // A stopped slider still stores the value, and `OnEnabled` shows it later without an event.
  if (std::exchange(_value, value) == value || !IsRunning()) return;
  ShowValue();
  OnValueChanged.Invoke(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  const bool isOnHandle = Handle && UiSpace::ContainsScreenPoint(*Handle, event.Position, event.PressCamera);
  // With the value at 0.5, a handle grabbed at 0.53 gives an offset of 0.03, and dragging to 0.63
  // sets 0.6.
  _grabOffset = isOnHandle ? ValueAt(event) - _value : 0;
  // A press beside the handle moves the value to the pointer at once.
  if (!isOnHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (AcceptsInput()) SetValue(ValueAt(event) - _grabOffset);
}

void Slider::OnEnabled() {
  Control::OnEnabled();
  ShowValue();
}

Ref<RectTransform> Slider::Track() const {
  const Ref<RectTransform> part = Handle ? Handle : Fill;
  return part ? part->Owner().Parent()->GetRect() : Owner().GetRect();
}

float Slider::ValueAt(const PointerEvent& event) const {
  const int axis = IsVertical ? 1 : 0;
  const Rect track = Track()->LocalRect();
  const std::optional<Vector2> point = UiSpace::ScreenToLocal(*Track(), event.Position, event.PressCamera);
  // The check on the size avoids dividing by zero on a track without length.
  return point && track.Size()[axis] > 0 ? (*point - track.Min())[axis] / track.Size()[axis] : _value;
}

void Slider::ShowValue() const {
  const int axis = IsVertical ? 1 : 0;
  const auto anchor = [axis](RectTransform& part, float from, float to) {
    Vector2 min = part.AnchorMin();
    Vector2 max = part.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    part.SetAnchorMin(min);
    part.SetAnchorMax(max);
  };
  if (Fill) anchor(*Fill, 0, _value);
  // Equal anchors make the handle a point on this axis, while the other axis keeps its own
  // anchors.
  if (Handle) anchor(*Handle, _value, _value);
}

void Slider::Describe(TypeBuilder<Slider>& type) {
  type.Base<Control>()
      .Field("Value", &Slider::GetValue, &Slider::SetValue)
      .Field("Fill", &Slider::Fill)
      .Field("Handle", &Slider::Handle)
      .Field("IsVertical", &Slider::IsVertical)
      .Field("OnValueChanged", &Slider::OnValueChanged);
}

}  // namespace Engine
