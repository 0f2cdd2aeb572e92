/*
 * Answers a tap by raising `OnSuccess` and starting the feedback as a detached task: a right item
 * plays its animation, a wrong one shows `WrongSprite`.
 */
#include "scenes/answers/pick_behavior.h"

#include "scenes/common/real_wait.h"

namespace ObelModel {

void PickBehavior::OnPointerClick(const PointerEvent&) {
  if (_clicked) return;
  OnSuccess.Invoke();
  ShowFeedback().Detach();
}

Task<> PickBehavior::ShowFeedback() {
  if (IsRightPick) {
    // Set for a right pick alone, so a wrong item can be tapped again.
    _clicked = true;
    Lerp2Sprite->Play("Start2End");
    co_await RealWait(LerpTime);
  } else {
    WrongSprite->SetActive(true);
  }
  // With the default times a right pick gets here after 1000 ms and ends after 2000.
  co_await RealWait(DelayAfterClick);
  WrongSprite->SetActive(false);
}

void PickBehavior::Describe(TypeBuilder<PickBehavior>& type) {
  type.Base<Behaviour>()
      .Field("OnSuccess", &PickBehavior::OnSuccess)
      .Field("DelayAfterClick", &PickBehavior::DelayAfterClick)
      .Field("IsRightPick", &PickBehavior::IsRightPick)
      .Field("Lerp2Sprite", &PickBehavior::Lerp2Sprite)
      .Field("LerpTime", &PickBehavior::LerpTime)
      .Field("WrongSprite", &PickBehavior::WrongSprite);
}

}  // namespace ObelModel
