#pragma once

#include "engine/scene/wired_event.h"
#include "engine/ui/controls/control.h"

namespace Engine {

/// Raises `OnClick` when it is clicked while interactable.
class Button : public Control, public ClickHandler {
 public:
  WiredEvent<> OnClick;

  void OnPointerClick(const PointerEvent& event) override;

  static void Describe(TypeBuilder<Button>& type);
};

}  // namespace Engine
