#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "framework/model.h"

namespace ObelModel {

/// The two-button dialog of the update screens, which run before there is a window manager. It is the child
/// "UIFerowPopup" of the object "UpdateUIRoot".
class UIFerowPopup final : public Behaviour {
 public:
  /// Shows the dialog in place of whatever it was asking. Either action may be empty.
  static void Popup(std::string title, std::string content, Action<> confirm, Action<> cancel);
  static void Close();

  void Init(std::string title, std::string content, Action<> confirm, Action<> cancel);
  /// Each runs its action and then hides the dialog, even when the action has shown it anew.
  void OnConfirm() { Answer(_confirm); }
  void OnCancel() { Answer(_cancel); }

  static void Describe(TypeBuilder<UIFerowPopup>& type);

 private:
  void OnCreated() override;
  void Answer(const Action<>& action);

  Ref<Label> ContentText;
  Ref<Label> Title;
  Ref<Button> ConformBtn;
  Ref<Button> CancelBtn;
  Action<> _confirm;
  Action<> _cancel;
};

}  // namespace ObelModel
