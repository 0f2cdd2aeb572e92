/*
 * Adds a click sound to the toolkit's button, using a configuration that is looked up on first use
 * and then kept.
 */
#include "presentation/buttons/button_ex.h"

namespace ObelModel {

Ref<ButtonConfig> ButtonEx::Config() {
  if (!_config) _config = ButtonConfig::Of(Owner());
  return _config;
}

void ButtonEx::OnPointerClick(const PointerEvent& event) {
  Button::OnPointerClick(event);
  Config()->PlayEffect();
}

void ButtonEx::Describe(TypeBuilder<ButtonEx>& type) { type.Base<Button>().Property("Config", &ButtonEx::Config); }

}  // namespace ObelModel
