/*
 * Maps one state to two independent properties of a button: its look, which is sprite, label
 * colour and text, and whether it can be used. SetState is the entry point and leaves the
 * redrawing to Refresh.
 */
#include "presentation/buttons/button_state_ex.h"

#include "engine/core/text.h"

namespace ObelModel {

void ButtonStateEx::SetState(ButtonState state) {
  // Setting the current state again redraws nothing, so changes made to the image or label from
  // elsewhere stay.
  if (std::exchange(_state, state) != state) Refresh(state);
}

void ButtonStateEx::Refresh(ButtonState state) {
  using enum ButtonState;
  // Relies on the order of the enumeration: these two must remain its first and last members.
  if (state < ActivateInteractive || state > InActiveUnInteraction) {
    throw ArgumentOutOfRangeError(Format("The argument \"state\" is out of range: {0}.", state));
  }
  // ActivationUnInteraction, for instance, shows the active sprite but is not interactable.
  const bool isActive = state == ActivateInteractive || state == ActivationUnInteraction;

  const Ref<Image> image = TargetGraphic().As<Image>();
  image->SetSprite(isActive ? _activeImage : _inactiveImage);
  SetInteractable(state == ActivateInteractive || state == InActiveInteractive);
  if (_withText) {
    _text->SetTint(isActive ? _activeColor : _inactiveColor);
    if (const std::string& text = isActive ? _activeText : _inactiveText; !text.empty()) _text->SetText(text);
  }
  // Comes after the sprite is set, because the native size is that of the current sprite.
  if (_setNativeSize) image->SetNativeSize();
}

void ButtonStateEx::Describe(TypeBuilder<ButtonStateEx>& type) {
  type.Base<ButtonEx>()
      .Field("_setNativeSize", &ButtonStateEx::_setNativeSize)
      .Field("_activeImage", &ButtonStateEx::_activeImage)
      .Field("_inactiveImage", &ButtonStateEx::_inactiveImage)
      .Field("_state", &ButtonStateEx::_state)
      .Field("_withText", &ButtonStateEx::_withText)
      .Field("_text", &ButtonStateEx::_text)
      .Field("_activeText", &ButtonStateEx::_activeText)
      .Field("_inactiveText", &ButtonStateEx::_inactiveText)
      .Field("_activeColor", &ButtonStateEx::_activeColor)
      .Field("_inactiveColor", &ButtonStateEx::_inactiveColor)
      .Property("State", &ButtonStateEx::State, &ButtonStateEx::SetState);
}

}  // namespace ObelModel
