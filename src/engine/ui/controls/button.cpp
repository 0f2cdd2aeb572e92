/*
 * Passes a pointer click on as `OnClick`, unless the control is stopped or not interactable.
 */
#include "engine/ui/controls/button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (AcceptsInput()) OnClick.Invoke();
}

void Button::Describe(TypeBuilder<Button>& type) { type.Base<Control>().Field("OnClick", &Button::OnClick); }

}  // namespace Engine
