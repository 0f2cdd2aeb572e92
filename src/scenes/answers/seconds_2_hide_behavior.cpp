/*
 * Activates the owner, waits `_waitTime` and deactivates it again.
 */
#include "scenes/answers/seconds_2_hide_behavior.h"

#include "scenes/common/real_wait.h"

namespace ObelModel {

Task<> Seconds2HideBehavior::ShowAndHide() {
  // Tests and sets the flag in one step, so a second call returns without lengthening the first
  // wait.
  if (std::exchange(_isWaiting, true)) co_return;
  Owner().SetActive(true);
  co_await RealWait(_waitTime);
  Owner().SetActive(false);
  _isWaiting = false;
}

void Seconds2HideBehavior::Describe(TypeBuilder<Seconds2HideBehavior>& type) {
  type.Base<Behaviour>()
      .Field("_waitTime", &Seconds2HideBehavior::_waitTime)
      .Method("AwaitHide", &Seconds2HideBehavior::AwaitHide);
}

}  // namespace ObelModel
