/*
 * Switches the target on while an input has weight and off otherwise, comparing each frame with
 * the last state.
 */
#include "engine/timeline/activation_track.h"

namespace Engine {
namespace {

class ActivationMixer final : public TimelineMixer {
 public:
  explicit ActivationMixer(Ref<SceneObject> target) : _target(std::move(target)) {}

  void ProcessFrame(const TimelineFrame&) override {
    const bool isOn = std::ranges::any_of(Inputs, [](const MixerInput& input) { return input.Weight > 0; });
    // `_isOn` starts empty, which equals neither true nor false, so the first frame sets the
    // object's state in either case.
    if (std::exchange(_isOn, isOn) != isOn && _target) _target->SetActive(isOn);
  }

 private:
  Ref<SceneObject> _target;
  std::optional<bool> _isOn;
};

}  // namespace

std::unique_ptr<TimelineMixer> ActivationTrack::CreateMixer() { return std::make_unique<ActivationMixer>(*Target); }

void ActivationTrack::Describe(TypeBuilder<ActivationTrack>& type) {
  type.Base<TrackOf>().Field("Target", &ActivationTrack::Target);
}

}  // namespace Engine
