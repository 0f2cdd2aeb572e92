#include "engine/timeline/animation_track.h"

namespace Engine {
namespace {

class AnimationMixer final : public TimelineMixer {
 public:
  explicit AnimationMixer(std::vector<BoundClip> clips) : _clips(std::move(clips)) {}

  void ProcessFrame(const TimelineFrame& frame) override {
    if (frame.Delta == 0) _shown.assign(Inputs.size(), Pose::None);
    // A later clip may leave out fields that an earlier one has moved, so the poses are laid over each other.
    for (size_t i = 0; i < Inputs.size(); ++i) {
      const MixerInput& input = Inputs[i];
      if (input.Time < 0 && i == 0) ShowOnce(i, Pose::First, 0);
      if (input.Time >= input.Clip->Duration) ShowOnce(i, Pose::Last, input.Clip->Duration);
    }

    float total = 0;
    for (size_t i = 0; i < Inputs.size(); ++i) {
      const MixerInput& input = Inputs[i];
      total += input.Weight;
      if (input.Weight > 0) _clips[i].Show(input.Time, input.Weight / total);
      if (const double before = input.Time - frame.Delta; input.Time > 0 && before <= input.Clip->Duration) {
        _clips[i].RaiseEvents(before, std::min(input.Time, std::nextafter(input.Clip->Duration, INFINITY)));
      }
    }
  }

 private:
  enum class Pose { None, First, Last };

  void ShowOnce(size_t input, Pose pose, double time) {
    _shown.resize(Inputs.size());
    if (std::exchange(_shown[input], pose) != pose) _clips[input].Show(time);
  }

  /// One of each for every input.
  std::vector<BoundClip> _clips;
  std::vector<Pose> _shown;
};

}  // namespace

void AnimationTrackClip::Describe(TypeBuilder<AnimationTrackClip>& type) {
  type.Base<TimelineClip>().Field("Clip", &AnimationTrackClip::Clip).AfterLoad([](AnimationTrackClip& self) {
    if (self.Duration == 0) self.Duration = Require(self.Clip).Length();
  });
}

std::unique_ptr<TimelineMixer> AnimationTrack::CreateMixer() {
  std::ranges::sort(Clips, {}, &TimelineClip::Start);
  std::vector<BoundClip> bound;
  for (const auto& clip : Clips) bound.emplace_back(clip->Clip, *Target);
  return std::make_unique<AnimationMixer>(std::move(bound));
}

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& type) {
  type.Base<TrackOf>().Field("Target", &AnimationTrack::Target);
}

}  // namespace Engine
