/*
 * Builds a mixer for each track and a behaviour for each clip, then weighs the clips and runs the
 * mixers frame by frame. Mixer callbacks run under `Guarded`, so a track that throws does not keep
 * the others from running. `Stop` sets a flag that an `Evaluate` still on the stack checks before
 * its next mixer.
 */
#include "engine/timeline/playback.h"

#include "engine/core/console.h"

namespace Engine {

Playback::Playback(std::span<const std::shared_ptr<TimelineTrack>> tracks, const Ref<Director>& director) {
  for (const auto& track : tracks) {
    // The mixer is kept only in the last step, so a track that throws before it is left out whole.
    Guarded([&] {
      std::unique_ptr<TimelineMixer> mixer = Require(track).CreateMixer();
      for (const auto& clip : track->AllClips()) mixer->Inputs.push_back({clip, Require(clip).CreateBehaviour()});
      mixer->OnCreated(director);
      _mixers.push_back(std::move(mixer));
    });
  }
}

void Playback::Evaluate(const TimelineFrame& frame) {
  for (const auto& mixer : _mixers) {
    if (_isStopped) return;
    for (MixerInput& input : mixer->Inputs) {
      input.Weight = input.Clip->WeightAt(frame.Time);
      input.Time = frame.Time - input.Clip->Start;
    }
    Guarded([&] { mixer->ProcessFrame(frame); });
  }
}

double Playback::NextStop(double from, double to) const {
  double stop = to;
  for (const auto& mixer : _mixers) {
    for (const MixerInput& input : mixer->Inputs) {
      // Only a clip wholly inside the step counts: from 1 to 2, one lasting from 1.2 to 1.5 gives
      // 1.2.
      if (input.Clip->Start > from && input.Clip->End() <= to) stop = std::min(stop, input.Clip->Start);
    }
  }
  return stop;
}

void Playback::Halt() {
  for (const auto& mixer : _mixers) Guarded([&] { mixer->OnHalted(); });
}

void Playback::Stop() {
  _isStopped = true;
  for (const auto& mixer : _mixers) Guarded([&] { mixer->OnStopped(); });
}

}  // namespace Engine
