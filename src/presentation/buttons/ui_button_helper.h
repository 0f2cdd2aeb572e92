#pragma once

#include <vector>

#include "engine/core/cancellation.h"
#include "presentation/buttons/button_ex.h"

namespace ObelModel {

class UIButtonHelper {
 public:
  /// Waits for a click on one of the buttons, which then loses all its run-time listeners. Fails with
  /// `OperationCancelled` when `ct` is cancelled before the click. A missing button is logged and passed over.
  static Task<Ref<ButtonEx>> SelectButton(CancellationToken ct, std::vector<Ref<ButtonEx>> buttons);

  static void Describe(TypeBuilder<UIButtonHelper>& type);
};

}  // namespace ObelModel
