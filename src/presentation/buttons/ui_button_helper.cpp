#include "presentation/buttons/ui_button_helper.h"

#include "framework/log.h"
#include "presentation/buttons/selection.h"

namespace ObelModel {

Task<Ref<ButtonEx>> UIButtonHelper::SelectButton(CancellationToken ct, std::vector<Ref<ButtonEx>> buttons) {
  const Selection<ButtonEx> selection;
  for (const Ref<ButtonEx>& button : buttons) {
    if (button) {
      selection.Offer(button, button->OnClick);
    } else {
      Log::Error("Button is null, check code");
    }
  }

  try {
    co_return co_await selection.Wait(ct);
  } catch (const OperationCancelled&) {
    // A click already made wins: another wait that saw it first may be what has cancelled this one.
    if (!selection.Pick()) throw;
    co_return *selection.Pick();
  }
}

void UIButtonHelper::Describe(TypeBuilder<UIButtonHelper>& type) { type.Static("SelectButton", &SelectButton); }

}  // namespace ObelModel
