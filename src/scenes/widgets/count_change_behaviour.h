#pragma once

#include "engine/graphics/text/scene_label.h"
#include "engine/scene/wired_event.h"
#include "framework/model.h"

namespace ObelModel {

/// A counter shown as "count/max". A bound is checked before a step, so a large step may pass it.
class CountChangeBehaviour final : public Behaviour {
 public:
  Ref<SceneLabel> CountText;
  int MaxCount = 0;
  int MinCount = 0;
  /// What each of the two operations adds.
  int PlusNumber = 1;
  int ReduceNumber = -1;

  void AddCount();
  void ReduceCount();

  static void Describe(TypeBuilder<CountChangeBehaviour>& type);

 private:
  void Change(int step, const WiredEvent<>& changed);

  WiredEvent<> _onAdd;
  WiredEvent<> _onReduce;
  int _currentCount = 0;
};

}  // namespace ObelModel
