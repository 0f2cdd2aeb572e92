#pragma once

#include "engine/scene/wired_event.h"
#include "engine/ui/controls/control.h"

namespace Engine {

/// A switch that each click turns over.
class Toggle : public Control, public ClickHandler {
 public:
  /// Active while the toggle is on.
  Ref<SceneObject> Checkmark;
  WiredEvent<bool> OnValueChanged;

  bool IsOn() const { return _isOn; }
  /// A change raises `OnValueChanged` while the toggle runs.
  void SetOn(bool on);

  void OnPointerClick(const PointerEvent& event) override;

  static void Describe(TypeBuilder<Toggle>& type);

 protected:
  void OnEnabled() override;

 private:
  void ShowValue() const;

  bool _isOn = false;
};

}  // namespace Engine
