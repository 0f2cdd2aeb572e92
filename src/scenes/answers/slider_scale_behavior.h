#pragma once

#include <vector>

#include "engine/ui/controls/slider.h"
#include "framework/model.h"

namespace ObelModel {

/// Scales objects by a slider. The three lists of figures have one entry for each target.
class SliderScaleBehavior : public Behaviour {
 public:
  /// Raised by every change that leaves the slider at its end.
  WiredEvent<> OnSuccess;
  Ref<Engine::Slider> Slider;
  std::vector<Ref<SceneObject>> Targets;
  std::vector<float> ScaleFrom;
  std::vector<float> ScaleTo;
  /// The slider's value at which a target has reached its `ScaleTo`.
  std::vector<float> SliderMaxPercent;

  void OnValueChanged();

  static void Describe(TypeBuilder<SliderScaleBehavior>& type);
};

}  // namespace ObelModel
