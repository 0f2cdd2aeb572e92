/*
 * Keeps an on/off state that clicks and `SetOn` change, and shows it by activating the checkmark.
 */
#include "engine/ui/controls/toggle.h"

namespace Engine {

void Toggle::SetOn(bool on) {
  // A stopped toggle stores the state without an event; `OnEnabled` brings the checkmark up to
  // date.
  if (std::exchange(_isOn, on) == on || !IsRunning()) return;
  ShowValue();
  OnValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
  if (AcceptsInput()) SetOn(!_isOn);
}

void Toggle::OnEnabled() {
  Control::OnEnabled();
  ShowValue();
}

void Toggle::ShowValue() const {
  if (Checkmark) Checkmark->SetActive(_isOn);
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
  type.Base<Control>()
      .Field("IsOn", &Toggle::IsOn, &Toggle::SetOn)
      .Field("Checkmark", &Toggle::Checkmark)
      .Field("OnValueChanged", &Toggle::OnValueChanged);
}

}  // namespace Engine
