#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/wired_event.h"
#include "framework/model.h"

namespace ObelModel {

/// Base of the interactive story steps. The timeline switches the step's object on and repeats a stretch of the
/// story until the child has finished the step.
class StoryInterrupter : public Behaviour {
 public:
  /// Counts one successful operation. The one that finishes the step raises `_onSucess`, and so does each after it.
  virtual void OnOperateSucess();
  virtual bool IsUserGuideFinish();

  static void Describe(TypeBuilder<StoryInterrupter>& type);

 protected:
  /// A step that is switched on again starts over.
  void OnEnabled() override { _currentCount = 0; }

  WiredEvent<> _onSucess;
  /// How many successful operations the step needs.
  int _actionCount = 0;
  int _currentCount = 0;
};

}  // namespace ObelModel
