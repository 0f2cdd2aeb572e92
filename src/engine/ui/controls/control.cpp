/*
 * Keeps the interactable and pressed flags and shows them as a shade on the target graphic.
 * `ShowState` works the shade out afresh from both flags, so the order in which they change does
 * not matter.
 */
#include "engine/ui/controls/control.h"

namespace Engine {

void Control::SetInteractable(bool interactable) {
  _isInteractable = interactable;
  // A stopped control only stores the flag; `OnEnabled` shows it later.
  if (IsRunning()) ShowState();
}

void Control::SetPressed(bool pressed) {
  _isPressed = pressed;
  ShowState();
}

void Control::ShowState() const {
  const Ref<Graphic> target = TargetGraphic();
  if (!target) return;
  if (!_isInteractable) {
    target->SetShade(_disabledShade);
  } else {
    // `Color()` is the shade that a graphic starts with.
    target->SetShade(_isPressed ? _pressedShade : Color());
  }
}

void Control::Describe(TypeBuilder<Control>& type) {
  type.Base<Behaviour>()
      .Field("Interactable", &Control::IsInteractable, &Control::SetInteractable)
      .Field("Target", &Control::_target)
      .Field("PressedShade", &Control::_pressedShade)
      .Field("DisabledShade", &Control::_disabledShade);
}

}  // namespace Engine
