/*
 * Keeps one voice for each input that has weight and sets its volume to that weight. A voice is
 * started anew when the sound repeats or after a halt, at the offset that the input's time gives.
 */
#include "engine/timeline/audio_track.h"

#include <cmath>

namespace Engine {
namespace {

class SoundMixer final : public TimelineMixer {
 public:
  explicit SoundMixer(Ref<AudioSource> source) : _source(std::move(source)) {}

  void OnCreated(const Ref<Director>&) override { _sounds.resize(Inputs.size()); }

  void ProcessFrame(const TimelineFrame& frame) override {
    const bool isHeard = frame.IsPlaying && _source && _source->IsRunning();
    // A frame of zero length may follow a jump, so running voices are dropped and started again at
    // the new place.
    if (!isHeard || frame.Delta == 0) OnHalted();
    if (!isHeard) return;
    for (size_t i = 0; i < Inputs.size(); ++i) {
      if (Inputs[i].Weight > 0) {
        Play(_sounds[i], Inputs[i], frame.Delta);
      } else {
        Silence(_sounds[i]);
      }
    }
  }

  void OnHalted() override {
    for (Sound& sound : _sounds) Silence(sound);
  }
  void OnStopped() override { OnHalted(); }

 private:
  struct Sound {
    std::weak_ptr<Voice> Playing;
    /// Which repetition has been started. The output's clock may end it a little before the timeline does.
    std::optional<double> Round;
  };

  void Play(Sound& sound, const MixerInput& input, double delta) {
    const std::shared_ptr<AudioClip>& clip = input.ClipAs<AudioTrackClip>().Clip;
    // With a sound of 2 seconds, an input time of 5 is round 2 at offset 1.
    const double round = std::floor(input.Time / Require(clip).Length());
    // An empty `Round` differs from every number, so a silenced sound starts again.
    if (sound.Round != round) {
      Silence(sound);
      sound.Round = round;
      // A sound that began during this frame keeps its attack.
      const double offset = input.Time - round * clip->Length();
      sound.Playing = _source->StartVoice(clip, offset <= delta ? 0 : offset, input.Weight);
    }
    // The voice may have ended already. `Round` still stands then, so it is not started twice in
    // one repetition.
    if (const auto voice = sound.Playing.lock()) voice->Volume = input.Weight;
  }

  void Silence(Sound& sound) {
    if (_source && sound.Round) _source->StopVoice(sound.Playing);
    sound = {};
  }

  Ref<AudioSource> _source;
  std::vector<Sound> _sounds;
};

}  // namespace

void AudioTrackClip::Describe(TypeBuilder<AudioTrackClip>& type) {
  type.Base<TimelineClip>().Field("Clip", &AudioTrackClip::Clip).AfterLoad([](AudioTrackClip& self) {
    // Runs after loading, when both the stated duration and the sound are known.
    if (self.Duration == 0) self.Duration = Require(self.Clip).Length();
  });
}

std::unique_ptr<TimelineMixer> AudioTrack::CreateMixer() { return std::make_unique<SoundMixer>(*Source); }

void AudioTrack::Describe(TypeBuilder<AudioTrack>& type) { type.Base<TrackOf>().Field("Source", &AudioTrack::Source); }

}  // namespace Engine
