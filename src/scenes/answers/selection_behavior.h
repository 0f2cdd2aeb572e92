#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/wired_event.h"
#include "engine/tween/tween.h"
#include "framework/model.h"

namespace ObelModel {

/// A question with two buttons, called Right and Wrong, of which either may be the answer. Only the first mistake
/// is shown; the answer hides the widget. Times are seconds of game time, and waits milliseconds of real time.
class SelectionBehavior : public Behaviour {
 public:
  WiredEvent<> OnSuccess;
  /// True when the Right button is the answer.
  bool IsRightAnswer = false;
  /// The mark of a mistake, and its places on the two buttons.
  Ref<SceneObject> WrongScale;
  Ref<SceneObject> RightPos;
  Ref<SceneObject> WrongPos;
  /// The prompt, which the answer hides.
  Ref<SceneObject> Select;

  /// The answer scales one object and spins another, by `RightRotateTo` degrees in each loop.
  Ref<SceneObject> RightScale;
  Vector3 RightScaleDefault;
  Vector3 RightScaleTo;
  float RightScaleTime = 0;
  Easing RightScaleEase = Easing::OutQuad;
  Ref<SceneObject> RightRotate;
  Vector3 RightRotateTo;
  float RightRotateTime = 0;
  Easing RightRotateEase = Easing::OutQuad;
  LoopMode RightLoopType = LoopMode::Restart;
  int WaitingRight = 0;

  /// A mistake scales the mark and shakes the widget.
  Vector3 WrongScaleDefault;
  Vector3 WrongScaleTo;
  float WrongScaleTime = 0;
  Easing WrongScaleEase = Easing::OutQuad;
  Vector3 WrongShakeStrength;
  float WrongShakeTime = 0;
  Easing WrongShakeEase = Easing::Linear;
  int WrongWating = 0;

  void OnRightBtn() { Answer(IsRightAnswer, RightPos); }
  void OnWrongBtn() { Answer(!IsRightAnswer, WrongPos); }

  static void Describe(TypeBuilder<SelectionBehavior>& type);

 private:
  void Answer(bool isCorrect, const Ref<SceneObject>& markPlace);
  Task<> ShowRight();
  Task<> ShowWrong();

  bool _isInTransition = false;
  bool _hasWrongOnce = false;
};

}  // namespace ObelModel
