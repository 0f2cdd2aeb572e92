/*
 * Moves sprites that have one right place: a drop near `DragTo` settles the sprite there, and a
 * failed one leads back to `_startPosition`, recorded when the drag began. `_isFinish`, set by
 * `Settle`, shuts off later drags. `DragToBehavior` decides at once, while
 * `DragWrongDelayBehaviour` also knows wrong places, for which `ShowWrong` runs as a detached task
 * and `_isDelaying` keeps releases from being judged.
 */
#include "scenes/answers/drag_to_behavior.h"

#include "engine/tween/tweens.h"
#include "scenes/common/all_cameras.h"
#include "scenes/common/real_wait.h"

namespace ObelModel {

void DraggedToPlace::Settle() {
  Owner().SetPosition(DragTo->Position());
  _isFinish = true;
}

void DraggedToPlace::Describe(TypeBuilder<DraggedToPlace>& type) {
  type.Base<DraggedSprite>()
      .Field("OnSuccess", &DraggedToPlace::OnSuccess)
      .Field("OnFailed", &DraggedToPlace::OnFailed)
      .Field("DragTo", &DraggedToPlace::DragTo)
      .Field("DistanceThreshold", &DraggedToPlace::DistanceThreshold);
}

void DragToBehavior::OnBeginDrag(const PointerEvent& event) {
  if (_isFinish) return;
  _startPosition = Owner().LocalPosition();
  _drag.Begin(event, AllCameras::PostProcessing(), _startPosition);
}

void DragToBehavior::OnEndDrag(const PointerEvent&) {
  if (_isFinish) return;
  if (DistanceTo(DragTo) < DistanceThreshold) {
    Settle();
    OnSuccess.Invoke();
  } else {
    // Back first, so that the listeners of `OnFailed` find the sprite at its start.
    GoBack();
    OnFailed.Invoke();
  }
}

void DragToBehavior::Describe(TypeBuilder<DragToBehavior>& type) {
  type.Base<DraggedToPlace>().Field("WrongDelay", &DragToBehavior::WrongDelay);
}

void DragWrongDelayBehaviour::OnBeginDrag(const PointerEvent& event) {
  if (_isFinish) return;
  // Picked up from a wrong place, the sprite still belongs where it came from.
  if (!_isDelaying) _startPosition = Owner().LocalPosition();
  _drag.Begin(event, Camera::Main(), Owner().LocalPosition());
}

void DragWrongDelayBehaviour::OnEndDrag(const PointerEvent&) {
  // A release during the delay is not judged; `ShowWrong` takes the sprite back when it ends.
  if (_isFinish || _isDelaying) return;
  if (DistanceTo(DragTo) <= DistanceThreshold) {
    Settle();
    // Must follow `Settle`, which reads the old position: a place at (2, 1, 0) goes to (200, 100,
    // 0).
    DragTo->SetPosition(DragTo->Position() * 100.0f);  // Out of the reach of other sprites.
    return OnSuccess.Invoke();
  }

  const auto wrong =
      std::ranges::find_if(DragTarget, [this](const auto& place) { return DistanceTo(place) < DistanceThreshold; });
  if (wrong == DragTarget.end()) return GoBack();
  Owner().SetPosition((*wrong)->Position());
  ShowWrong().Detach();
}

Task<> DragWrongDelayBehaviour::ShowWrong() {
  _isDelaying = true;
  co_await Delay(Milliseconds(DelayActiveWrong));
  OnFailed.Invoke();
  // Stops the tween of an earlier mistake, so that two don't drive the mark's scale at once.
  _wrongTween.Kill();
  _wrongTween = Tweens::Scale(WrongMark, Vector3(WrongEndValue), WrongDuration);

  // `WrongDuration` is in seconds, the waits in milliseconds. The defaults give 1000 of rest, 1000
  // of scaling and 1000 more, so the sprite is back after about three seconds.
  co_await Delay(Milliseconds(WholeMilliseconds(WrongDuration)));
  co_await Delay(Milliseconds(DelayActiveWrong));
  WrongMark->SetActive(false);
  WrongMark->SetLocalScale({WrongBeginValue, WrongBeginValue, 0});
  GoBack();
  _isDelaying = false;
}

void DragWrongDelayBehaviour::Describe(TypeBuilder<DragWrongDelayBehaviour>& type) {
  type.Base<DraggedToPlace>()
      .Field("DragTarget", &DragWrongDelayBehaviour::DragTarget)
      .Field("WrongMark", &DragWrongDelayBehaviour::WrongMark)
      .Field("WrongDuration", &DragWrongDelayBehaviour::WrongDuration)
      .Field("WrongEndValue", &DragWrongDelayBehaviour::WrongEndValue)
      .Field("WrongBeginValue", &DragWrongDelayBehaviour::WrongBeginValue)
      .Field("DelayActiveWrong", &DragWrongDelayBehaviour::DelayActiveWrong);
}

}  // namespace ObelModel
