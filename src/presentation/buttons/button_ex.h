#pragma once

#include "engine/ui/controls/button.h"
#include "presentation/buttons/button_config.h"

namespace ObelModel {

/// The game's button: it has a configuration, and sounds after each click, even while it is not interactable.
class ButtonEx : public Button {
 public:
  Ref<ButtonConfig> Config();

  void OnPointerClick(const PointerEvent& event) override;

  static void Describe(TypeBuilder<ButtonEx>& type);

 private:
  Ref<ButtonConfig> _config;
};

}  // namespace ObelModel
