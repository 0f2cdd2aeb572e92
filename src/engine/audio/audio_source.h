#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// Plays its clip, and any number of one-shots over it, in real time. Volume, pitch and the group apply to them all.
/// A source that does not run is silent: disabling it stops its sounds, and it starts none.
class AudioSource final : public Behaviour {
 public:
  /// Changes to these, and to the mixer's levels, are heard from the end of the frame.
  std::shared_ptr<AudioGroup> Output;
  float Volume = 1;
  /// Whether the clip repeats; one-shots never do.
  bool Loops = false;
  bool PlaysOnEnable = false;

  const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
  /// Stops the clip that was playing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  /// 1 is the recorded pitch; 2 is an octave higher and twice as fast.
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch);

  /// Goes on after `Pause`; otherwise plays the clip from its start.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const { return !_isPaused && !_voices.empty(); }

  /// Plays `clip` once over whatever else is playing. It ends a pause.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1);
  /// A one-shot that begins `start` seconds into the clip. The handle expires when the sound ends or is stopped.
  std::weak_ptr<Voice> StartVoice(const std::shared_ptr<AudioClip>& clip, double start, float volume);
  void StopVoice(const std::weak_ptr<Voice>& voice);

  static void Describe(TypeBuilder<AudioSource>& type);

 private:
  void OnEnabled() override;
  void OnDisabled() override { Stop(); }
  void OnLateFrame() override;
  void OnAppPause(bool isPaused) override;

  void ApplySettings();

  std::shared_ptr<AudioClip> _clip;
  float _pitch = 1;
  std::vector<std::shared_ptr<Voice>> _voices;
  /// Which of the voices plays `_clip`.
  std::weak_ptr<Voice> _clipVoice;
  bool _isPaused = false;
  bool _isAppPaused = false;
};

}  // namespace Engine
