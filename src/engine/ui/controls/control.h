#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer/pointer_event.h"

namespace Engine {

/// Base of what the player operates. It darkens its graphic while it is pressed, and fades it while it is not
/// interactable.
class Control : public Behaviour, public PointerDownHandler, public PointerUpHandler {
 public:
  bool IsInteractable() const { return _isInteractable; }
  void SetInteractable(bool interactable);
  /// The graphic that shows the control's state: the one on its own object, unless the scene names another.
  Ref<Graphic> TargetGraphic() const { return _target ? _target : Owner().GetBehaviour<Graphic>(); }

  void OnPointerDown(const PointerEvent& /*event*/) override { SetPressed(true); }
  void OnPointerUp(const PointerEvent& /*event*/) override { SetPressed(false); }

  static void Describe(TypeBuilder<Control>& type);

 protected:
  bool AcceptsInput() const { return IsRunning() && _isInteractable; }

  void OnEnabled() override { ShowState(); }
  void OnDisabled() override { SetPressed(false); }

 private:
  void SetPressed(bool pressed);
  void ShowState() const;

  Ref<Graphic> _target;
  Color _pressedShade{0.78f, 0.78f, 0.78f, 1};
  Color _disabledShade{0.85f, 0.85f, 0.85f, 0.6f};
  bool _isInteractable = true;
  bool _isPressed = false;
};

}  // namespace Engine
