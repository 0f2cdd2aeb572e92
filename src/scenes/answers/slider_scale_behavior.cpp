/*
 * Turns the slider's value into a scale for each target, at a pace of its own, and reports when
 * the value reaches 1.
 */
#include "scenes/answers/slider_scale_behavior.h"

#include "framework/log.h"

namespace ObelModel {

void SliderScaleBehavior::OnValueChanged() {
  const size_t count = Targets.size();
  // The loop indexes all four lists by one counter, so unequal lengths would read past an end.
  if (ScaleFrom.size() != count || ScaleTo.size() != count || SliderMaxPercent.size() != count) {
    return Log::Error("Wrong config, check inspector");
  }

  const float value = Slider->GetValue();
  for (size_t i = 0; i < count; ++i) {
    // From 1 to 3 with a maximum of 0.5, a value of 0.25 gives the share 0.5 and the scale 2. A
    // maximum of 0 would divide by zero, so it counts as reached.
    const float share = SliderMaxPercent[i] == 0 ? 1 : value / SliderMaxPercent[i];
    Targets[i]->SetLocalScale(Vector3(Lerp(ScaleFrom[i], ScaleTo[i], share)));
  }
  if (value >= 1) OnSuccess.Invoke();
}

void SliderScaleBehavior::Describe(TypeBuilder<SliderScaleBehavior>& type) {
  type.Base<Behaviour>()
      .Field("OnSuccess", &SliderScaleBehavior::OnSuccess)
      .Field("Slider", &SliderScaleBehavior::Slider)
      .Field("Targets", &SliderScaleBehavior::Targets)
      .Field("ScaleFrom", &SliderScaleBehavior::ScaleFrom)
      .Field("ScaleTo", &SliderScaleBehavior::ScaleTo)
      .Field("SliderMaxPercent", &SliderScaleBehavior::SliderMaxPercent)
      .Method("OnValueChanged", &SliderScaleBehavior::OnValueChanged);
}

}  // namespace ObelModel
