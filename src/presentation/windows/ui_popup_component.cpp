/*
 * Asks a question in a reusable window and returns the answer from `Spawn`. `Spawn` fills in the
 * texts, shows the window through the base class, waits for a click and hides it again. The wait
 * also ends when the caller cancels or someone else hides the popup, and both count as a refusal.
 * `Awake` must have collected the controls before that.
 */
#include "presentation/windows/ui_popup_component.h"

#include "engine/core/text.h"
#include "framework/game.h"
#include "presentation/buttons/ui_button_helper.h"

namespace ObelModel {
namespace {

/// The smallest type that a child reads at a glance, in the units of the reference screen.
constexpr float LegibleFontSize = 26;

}  // namespace

void UIPopupComponent::Awake() {
  const ReferenceCollector& references = References();
  _bgBtn = references.GetComponent<ButtonEx>("BgBtn");
  _cancel = references.GetComponent<ButtonEx>("Cancel");
  _submit = references.GetComponent<ButtonEx>("Submit");
  _title = references.GetComponent<Label>("TitleText");
  _content = references.GetComponent<Label>("ContentText");
  _submitText = references.GetComponent<Label>("SubmitText");
  _cancelText = references.GetComponent<Label>("CancelText");
  // The sizes from the asset are kept as the upper limit for fitting, so that one long text does
  // not shrink the texts after it.
  _titleFontSize = _title->Style.FontSize;
  _contentFontSize = _content->Style.FontSize;
  _submitFontSize = _submitText->Style.FontSize;
  _cancelFontSize = _cancelText->Style.FontSize;
}

// Empty so that the manager's call shows nothing yet; `Spawn` reveals the window once its texts
// are in place.
Task<> UIPopupComponent::Reveal(Value /*param*/) { co_return; }

Task<bool> UIPopupComponent::Spawn(CancellationToken ct, std::string title, std::string content, std::string btn,
                                   bool outEnable) {
  // Taken before the reveal, so a hide at any later point of this call is noticed.
  const CancellationToken hidden = HideToken();
  const CancellationSource wait = CancellationSource::LinkedTo(ct);
  const Subscription endsWithHide = hidden.Register([wait] { wait.Cancel(); });
  // Hiding twice would clear another window's blur, or close a popup that has been opened since.
  const auto close = [&] {
    if (!hidden.IsCancelled()) Hide().Detach();
  };

  bool isSubmitted = false;
  try {
    ShowFitted(*_title, std::move(title), _titleFontSize);
    ShowFitted(*_content, std::move(content), _contentFontSize);
    ShowCaptions(btn);
    _bgBtn->SetInteractable(outEnable);
    co_await UIBaseComponent::Reveal(nullptr);
    isSubmitted = co_await WaitForAnswer(wait.Token());
  } catch (...) {
    // A failed reveal or text must not leave the popup standing open.
    close();
    throw;
  }
  close();
  co_return isSubmitted;
}

void UIPopupComponent::ShowCaptions(const std::string& btn) const {
  // "Yes|No" labels submit and cancel; "OK" gives one caption and hides the cancel button. Parts
  // after the second are ignored.
  const std::vector<std::string> captions = Split(btn, "|");
  const bool hasCancel = captions.size() >= 2;
  ShowFitted(*_submitText, captions[0], _submitFontSize);
  // Set either way, because the popup may have been used before with another number of captions.
  _cancel->Owner().SetActive(hasCancel);
  if (!hasCancel) return;
  _submit->Owner().SetActive(true);
  ShowFitted(*_cancelText, captions[1], _cancelFontSize);
}

void UIPopupComponent::ShowFitted(Label& label, std::string text, float largest) {
  label.SetText(std::move(text));
  label.FitText(largest, LegibleFontSize);
}

Task<bool> UIPopupComponent::WaitForAnswer(CancellationToken ct) try {
  const Ref<ButtonEx> clicked = co_await UIButtonHelper::SelectButton(ct, {_bgBtn, _cancel, _submit});
  // The click is announced before the answer is returned, and a cancelled wait announces none.
  Game::EventSystem().Run(EventIdType::ModelBtnClick, clicked->Config()->Path);
  co_return clicked == _submit;
} catch (const OperationCancelled&) {
  co_return false;
}

void UIPopupComponent::Describe(TypeBuilder<UIPopupComponent>& type) {
  type.Base<UIBaseComponent>().Method("Spawn", &UIPopupComponent::Spawn, std::string(SubmitAndCancel), true);
}

}  // namespace ObelModel
