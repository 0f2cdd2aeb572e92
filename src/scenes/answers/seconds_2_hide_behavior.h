#pragma once

#include "engine/scene/scene_object.h"
#include "framework/model.h"

namespace ObelModel {

/// Shows its object for a while.
class Seconds2HideBehavior : public Behaviour {
 public:
  /// Ignored while an earlier call is still waiting.
  void AwaitHide() { ShowAndHide().Detach(); }

  static void Describe(TypeBuilder<Seconds2HideBehavior>& type);

 private:
  Task<> ShowAndHide();

  /// Milliseconds of real time.
  int _waitTime = 0;
  bool _isWaiting = false;
};

}  // namespace ObelModel
