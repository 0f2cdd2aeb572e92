#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/wired_event.h"
#include "engine/ui/pointer/pointer_event.h"
#include "framework/model.h"

namespace ObelModel {

/// An item to be tapped. A right one changes its look and takes no more taps; a wrong one shows a mark for a while.
class PickBehavior : public Behaviour, public ClickHandler {
 public:
  /// Raised by every tap that is taken, on a wrong item too.
  WiredEvent<> OnSuccess;
  /// How long the wrong mark stays, in milliseconds of real time.
  int DelayAfterClick = 1000;
  bool IsRightPick = false;
  /// Plays the right pick's state "Start2End", which lasts `LerpTime` milliseconds.
  Ref<Animator> Lerp2Sprite;
  int LerpTime = 1000;
  Ref<SceneObject> WrongSprite;

  void OnPointerClick(const PointerEvent& event) override;

  static void Describe(TypeBuilder<PickBehavior>& type);

 private:
  Task<> ShowFeedback();

  bool _clicked = false;
};

}  // namespace ObelModel
