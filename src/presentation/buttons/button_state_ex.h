#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "presentation/buttons/button_ex.h"

namespace ObelModel {

enum class ButtonState { ActivateInteractive, ActivationUnInteraction, InActiveInteractive, InActiveUnInteraction };
OBEL_ENUM(ButtonState, ActivateInteractive, ActivationUnInteraction, InActiveInteractive, InActiveUnInteraction);

/// A button that looks active or inactive and, apart from that, is interactable or not. The look that the scene
/// gives it stands until the state first changes.
class ButtonStateEx final : public ButtonEx {
 public:
  ButtonState State() const { return _state; }
  /// Throws `ArgumentOutOfRangeError` for a value that is no state.
  void SetState(ButtonState state);

  static void Describe(TypeBuilder<ButtonStateEx>& type);

 private:
  void Refresh(ButtonState state);

  bool _setNativeSize = false;
  std::shared_ptr<Sprite> _activeImage;
  std::shared_ptr<Sprite> _inactiveImage;
  ButtonState _state = ButtonState::ActivateInteractive;
  /// Whether the label follows the state. An empty text leaves the label's as it is.
  bool _withText = false;
  Ref<Label> _text;
  std::string _activeText;
  std::string _inactiveText;
  Color _activeColor;
  Color _inactiveColor;
};

}  // namespace ObelModel
