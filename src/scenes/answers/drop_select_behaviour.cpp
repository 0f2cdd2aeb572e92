/*
 * Shows the outcome of a drop: a right object is moved onto the next of `PutPositions`, a wrong
 * one gets `WrongSign` placed on it. `_currentIndex` counts the right drops and so picks the
 * place. All mistakes share one sign, so a new one cancels the pending wait of the one before
 * through `_cts`.
 */
#include "scenes/answers/drop_select_behaviour.h"

#include "engine/core/waits.h"
#include "framework/log.h"

namespace ObelModel {
namespace {

void PutOn(SceneObject& object, SceneObject& parent) {
  object.SetParent(parent);
  object.SetLocalPosition({});
}

}  // namespace

void DropSelectBehaviour::OnDropSuccess(const Ref<SceneObject>& target) {
  OnSucces.Invoke();
  PutOn(*target, *At(PutPositions, _currentIndex));
  ++_currentIndex;
}

void DropSelectBehaviour::OnDropFailed(const Ref<SceneObject>& target) {
  WrongSign->SetActive(true);
  PutOn(*WrongSign, *target);
  // Cancels the old wait and leaves a fresh source for the next line's token; a token of the
  // cancelled source would end the new wait too.
  std::exchange(_cts, {}).Cancel();
  HideSignLater(_cts.Token()).Detach();
}

Task<> DropSelectBehaviour::HideSignLater(CancellationToken token) {
  try {
    co_await Delay(Milliseconds(DelayWrong), token);
    WrongSign->SetActive(false);
  } catch (const OperationCancelled&) {
    co_return;  // A later mistake has taken the sign over.
  } catch (const std::exception& error) {
    Log::Error(error);
  }
}

void DropSelectBehaviour::Describe(TypeBuilder<DropSelectBehaviour>& type) {
  type.Base<Behaviour>()
      .Field("OnSucces", &DropSelectBehaviour::OnSucces)
      .Field("PutPositions", &DropSelectBehaviour::PutPositions)
      .Field("WrongSign", &DropSelectBehaviour::WrongSign)
      .Field("DelayWrong", &DropSelectBehaviour::DelayWrong)
      .Method("OnDropSuccess", &DropSelectBehaviour::OnDropSuccess)
      .Method("OnDropFailed", &DropSelectBehaviour::OnDropFailed);
}

}  // namespace ObelModel
