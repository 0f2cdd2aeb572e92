/*
 * Runs a question with two buttons. Both lead to `Answer`, which starts the feedback for a right
 * or a wrong choice as a detached task. `_isInTransition` turns presses away while feedback runs,
 * and `_hasWrongOnce` limits the wrong feedback to one showing. After the right answer the widget
 * is hidden and `OnSuccess` raised.
 */
#include "scenes/answers/selection_behavior.h"

#include "engine/tween/tweens.h"
#include "scenes/common/real_wait.h"

namespace ObelModel {

void SelectionBehavior::Answer(bool isCorrect, const Ref<SceneObject>& markPlace) {
  // With `IsRightAnswer` true, the first press of Wrong is shown and later ones end here, before
  // `_isInTransition` is set, so they don't hold up a press of Right.
  if (_isInTransition || (!isCorrect && _hasWrongOnce)) return;
  _isInTransition = true;
  if (isCorrect) return ShowRight().Detach();

  _hasWrongOnce = true;
  // Local coordinates are copied, so the mark lands on the place when both have the same parent
  // space.
  WrongScale->SetLocalPosition(markPlace->LocalPosition());
  ShowWrong().Detach();
}

// Leaves `_isInTransition` set, so no press is taken after the right answer.
Task<> SelectionBehavior::ShowRight() {
  Select->SetActive(false);
  RightScale->SetLocalScale(RightScaleDefault);
  Tweens::Scale(RightScale, RightScaleTo, RightScaleTime).WithEase(RightScaleEase);
  Tweens::RotateBy(RightRotate, RightRotateTo, RightRotateTime)
      .WithEase(RightRotateEase)
      .WithLoops(Tween::Endless, RightLoopType);

  // The spin has no end, so one loop of it is counted. With a spin of 2 seconds and a scaling of
  // 0.5 the wait is 2000 ms, and `WaitingRight` is added to that.
  co_await RealWait(WholeMilliseconds(std::max(RightRotateTime, RightScaleTime)));
  co_await RealWait(WaitingRight);
  Owner().SetActive(false);
  // Raised last, when the widget is already inactive.
  OnSuccess.Invoke();
}

Task<> SelectionBehavior::ShowWrong() {
  Tweens::Shake(Owner(), WrongShakeStrength, WrongShakeTime).WithEase(WrongShakeEase);
  WrongScale->SetLocalScale(WrongScaleDefault);
  Tweens::Scale(WrongScale, WrongScaleTo, WrongScaleTime).WithEase(WrongScaleEase);

  // Shake and scaling run side by side, so the longer one sets the wait: 0.3 and 0.5 seconds give
  // 500 ms.
  co_await RealWait(WholeMilliseconds(std::max(WrongShakeTime, WrongScaleTime)));
  co_await RealWait(WrongWating);
  // From here the right button is taken again; another mistake is still ignored because of
  // `_hasWrongOnce`.
  _isInTransition = false;
}

void SelectionBehavior::Describe(TypeBuilder<SelectionBehavior>& type) {
  type.Base<Behaviour>()
      .Field("OnSuccess", &SelectionBehavior::OnSuccess)
      .Field("IsRightAnswer", &SelectionBehavior::IsRightAnswer)
      .Field("WrongScale", &SelectionBehavior::WrongScale)
      .Field("RightPos", &SelectionBehavior::RightPos)
      .Field("WrongPos", &SelectionBehavior::WrongPos)
      .Field("Select", &SelectionBehavior::Select)
      .Field("RightScale", &SelectionBehavior::RightScale)
      .Field("RightScaleDefault", &SelectionBehavior::RightScaleDefault)
      .Field("RightScaleTo", &SelectionBehavior::RightScaleTo)
      .Field("RightScaleTime", &SelectionBehavior::RightScaleTime)
      .Field("RightScaleEase", &SelectionBehavior::RightScaleEase)
      .Field("RightRotate", &SelectionBehavior::RightRotate)
      .Field("RightRotateTo", &SelectionBehavior::RightRotateTo)
      .Field("RightRotateTime", &SelectionBehavior::RightRotateTime)
      .Field("RightRotateEase", &SelectionBehavior::RightRotateEase)
      .Field("RightLoopType", &SelectionBehavior::RightLoopType)
      .Field("WaitingRight", &SelectionBehavior::WaitingRight)
      .Field("WrongScaleDefault", &SelectionBehavior::WrongScaleDefault)
      .Field("WrongScaleTo", &SelectionBehavior::WrongScaleTo)
      .Field("WrongScaleTime", &SelectionBehavior::WrongScaleTime)
      .Field("WrongScaleEase", &SelectionBehavior::WrongScaleEase)
      .Field("WrongShakeStrength", &SelectionBehavior::WrongShakeStrength)
      .Field("WrongShakeTime", &SelectionBehavior::WrongShakeTime)
      .Field("WrongShakeEase", &SelectionBehavior::WrongShakeEase)
      .Field("WrongWating", &SelectionBehavior::WrongWating)
      .Method("OnRightBtn", &SelectionBehavior::OnRightBtn)
      .Method("OnWrongBtn", &SelectionBehavior::OnWrongBtn);
}

}  // namespace ObelModel
