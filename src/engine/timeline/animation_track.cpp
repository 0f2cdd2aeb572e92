#include "engine/timeline/animation_track.h"

namespace Engine {
namespace {

class AnimationMixer final : public TimelineMixer {
 public:
  explicit AnimationMixer(std::vector<BoundClip> clips) : _clips(std::move(clips)), _shown(_clips.size()) {}

  void ProcessFrame(const TimelineFrame& frame) override {
    if (frame.Delta == 0) {
      _shown.assign(Inputs.size(), Pose::None);
      _time = frame.Time;
    }
    const double from = std::exchange(_time, frame.Time);

    // A later clip may leave out fields that an earlier one has moved, so the poses are laid over each other.
    for (size_t i = 0; i < Inputs.size(); ++i) {
      const MixerInput& input = Inputs[i];
      if (input.Time < 0 && i == 0) ShowOnce(i, Pose::First, 0);
      if (frame.Time >= input.Clip->End()) ShowOnce(i, Pose::Last, input.Clip->Duration);
    }

    float total = 0;
    for (size_t i = 0; i < Inputs.size(); ++i) {
      const MixerInput& input = Inputs[i];
      total += input.Weight;
      if (input.Weight > 0) _clips[i].Show(input.Time, input.Weight / total);
      const TimelineClip& clip = *input.Clip;
      if (input.Time < 0 || from >= clip.End()) continue;
      const double to = frame.Time < clip.End() ? input.Time : std::nextafter(clip.Duration, INFINITY);
      _clips[i].RaiseEvents(std::max(0.0, from - clip.Start), to);
    }
  }

 private:
  enum class Pose { None, First, Last };

  void ShowOnce(size_t input, Pose pose, double time) {
    if (std::exchange(_shown[input], pose) != pose) _clips[input].Show(time);
  }

  /// One of each for every input.
  std::vector<BoundClip> _clips;
  std::vector<Pose> _shown;
  /// The last frame's own figure, so that rounding neither repeats nor drops an event between two frames.
  double _time = 0;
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
