#pragma once

#include <string>

#include "engine/ui/label.h"
#include "framework/events/systems.h"
#include "presentation/buttons/button_ex.h"
#include "presentation/windows/ui_base_component.h"

namespace ObelModel {

/// The modal popup that all questions and hints share; `UIUtils` has the ready-made ones.
class UIPopupComponent final : public UIBaseComponent {
 public:
  static constexpr const char* SubmitAndCancel = "确定|取消";

  void Awake();
  /// Shows nothing; `Spawn` does.
  Task<> Reveal(Value param) override;

  /// Fills and shows the popup, waits for one click, raises "ModelBtnClick" and hides. True for the submit button;
  /// false for the others, and when `ct` is cancelled or the popup is hidden first. One click answers all that wait.
  ///
  /// `btn` is the submit caption, optionally followed by '|' and the cancel caption. With `outEnable` a tap on the
  /// background answers too.
  Task<bool> Spawn(CancellationToken ct, std::string title, std::string content, std::string btn = SubmitAndCancel,
                   bool outEnable = true);

  static void Describe(TypeBuilder<UIPopupComponent>& type);

 private:
  void ShowCaptions(const std::string& btn) const;
  /// Shows `text` in the largest type, up to `largest`, that lets it fit the label.
  static void ShowFitted(Label& label, std::string text, float largest);
  Task<bool> WaitForAnswer(CancellationToken ct);

  Ref<ButtonEx> _bgBtn;
  Ref<ButtonEx> _cancel;
  Ref<ButtonEx> _submit;
  Ref<Label> _title;
  Ref<Label> _content;
  Ref<Label> _submitText;
  Ref<Label> _cancelText;
  /// The labels' type as the window gives it: the largest that a text is shown in.
  float _titleFontSize = 0;
  float _contentFontSize = 0;
  float _submitFontSize = 0;
  float _cancelFontSize = 0;
};

class UIPopupComponentAwakeSystem final
    : public ObjectSystem<UIPopupComponentAwakeSystem, AwakeSystem<UIPopupComponent>> {
  void Awake(UIPopupComponent& self) override { self.Awake(); }
};

}  // namespace ObelModel
