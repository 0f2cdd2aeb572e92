/*
 * Plays effect clips on a timeline: the track creates the mixer, and on each processed frame the
 * mixer turns the clips' weights and times into one effect and one value for the manager.
 */
#include "presentation/post_processing/post_processing_track.h"

#include "engine/core/text.h"

namespace ObelModel {
namespace {

// A clip's last frame seldom falls on its very end, and the value that it leaves is held.
constexpr float SnapsToFull = 0.98f;
constexpr float SnapsToNone = 0.02f;

}  // namespace

void PostProcessingBehaviour::Describe(TypeBuilder<PostProcessingBehaviour>& type) {
  type.Field("Type", &PostProcessingBehaviour::Type)
      .Field("From", &PostProcessingBehaviour::From)
      .Field("To", &PostProcessingBehaviour::To);
}

void PostProcessingClip::Describe(TypeBuilder<PostProcessingClip>& type) {
  type.Base<TimelineClip>().Field("template", &PostProcessingClip::Template);
}

void PostProcessingMixerBehaviour::ProcessFrame(const TimelineFrame& /*frame*/) {
  for (const MixerInput& input : Inputs) {
    const auto& clip = input.BehaviourAs<PostProcessingBehaviour>();
    if (input.Weight <= 0 || clip.Type == PostProcessingType::None) continue;
    const double duration = input.Clip->Duration;
    _type = clip.Type;
    // Inputs are not summed; a later one replaces an earlier one. Halfway through a clip from 0 to
    // 1, at weight 0.5, the value is 0.5 * 0.5 = 0.25. A clip without duration counts as finished.
    _value = input.Weight * Lerp(clip.From, clip.To, duration > 0 ? static_cast<float>(input.Time / duration) : 1);
  }
  if (_value >= SnapsToFull) _value = 1;
  if (_value <= SnapsToNone) _value = 0;
  // Runs even if no input has weight, which is how the last value is held.
  PostProcessingManager::SetEffect(_type, _value);
}

std::unique_ptr<TimelineMixer> PostProcessingTrack::CreateMixer() {
  for (const auto& clip : Clips) {
    const PostProcessingBehaviour& settings = Require(clip).Template;
    clip->DisplayName = Format("{0}:{1}-{2}", settings.Type, settings.From, settings.To);
  }
  return std::make_unique<PostProcessingMixerBehaviour>();
}

}  // namespace ObelModel
