#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/scene/wired_event.h"
#include "engine/ui/controls/control.h"

namespace Engine {

/// A value from 0 to 1 that the player sets by pressing or dragging, rising to the right or upwards.
class Slider : public Control, public DragHandler {
 public:
  /// Both are optional. The slider sets their anchors, so that the fill covers its parent up to the value and the
  /// handle stands at the value within its parent.
  Ref<RectTransform> Fill;
  Ref<RectTransform> Handle;
  bool IsVertical = false;
  WiredEvent<float> OnValueChanged;

  float GetValue() const { return _value; }
  /// The value is clamped. A change raises `OnValueChanged` while the slider runs.
  void SetValue(float value);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  static void Describe(TypeBuilder<Slider>& type);

 protected:
  void OnEnabled() override;

 private:
  /// The rectangle whose length stands for the values from 0 to 1.
  Ref<RectTransform> Track() const;
  /// The value at the pointer, not clamped.
  float ValueAt(const PointerEvent& event) const;
  void ShowValue() const;

  float _value = 0;
  /// How far from its middle the handle was taken, so that it does not jump under the finger.
  float _grabOffset = 0;
};

}  // namespace Engine
