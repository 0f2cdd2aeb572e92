#pragma once

#include <vector>

#include "engine/core/cancellation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/wired_event.h"
#include "framework/model.h"

namespace ObelModel {

/// Shows the outcome of drops: it gathers the right objects at its places, and marks a wrong one for a while.
class DropSelectBehaviour : public Behaviour {
 public:
  WiredEvent<> OnSucces;
  /// Used in their order, each once.
  std::vector<Ref<SceneObject>> PutPositions;
  Ref<SceneObject> WrongSign;
  /// How long the sign stays after the latest mistake, in milliseconds of game time.
  int DelayWrong = 0;

  void OnDropSuccess(const Ref<SceneObject>& target);
  void OnDropFailed(const Ref<SceneObject>& target);

  static void Describe(TypeBuilder<DropSelectBehaviour>& type);

 private:
  Task<> HideSignLater(CancellationToken token);

  int _currentIndex = 0;
  CancellationSource _cts;
};

}  // namespace ObelModel
