/*
 * Keeps the playing voices in `_voices`, with a weak handle to the one that plays the clip. Calls
 * that change pitch or pause state push the settings to all voices at once, and `OnLateFrame` does
 * so again each frame, moves the voices on and drops those that have ended. Dropping a voice from
 * the list is what silences it and expires its handles.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/clock.h"
#include "engine/core/reflection.h"

namespace Engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  StopVoice(_clipVoice);
  _clip = std::move(clip);
}

void AudioSource::SetPitch(float pitch) {
  _pitch = pitch;
  ApplySettings();
}

void AudioSource::Play() {
  // The pause is cleared whatever the second test gives. Only a paused clip whose voice is still
  // there resumes; `Play` during playback starts the clip over.
  const bool resumesClip = std::exchange(_isPaused, false) && !_clipVoice.expired();
  if (_clip && !resumesClip) {
    StopVoice(_clipVoice);
    _clipVoice = StartVoice(_clip, 0, 1);
  }
  // `StartVoice` applied the settings before `_clipVoice` was set, so the new voice was not
  // looping yet. This second pass lets it loop.
  ApplySettings();
}

void AudioSource::Pause() {
  _isPaused = true;
  ApplySettings();
}

void AudioSource::Stop() {
  _voices.clear();
  _isPaused = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) { StartVoice(clip, 0, volume); }

std::weak_ptr<Voice> AudioSource::StartVoice(const std::shared_ptr<AudioClip>& clip, double start, float volume) {
  Require(clip);
  // The empty handle acts like an expired one.
  if (!IsRunning()) return {};
  _isPaused = false;
  _voices.push_back(std::make_shared<Voice>(clip, start));
  _voices.back()->Volume = volume;
  ApplySettings();
  return _voices.back();
}

// An expired handle locks to null, which matches no voice, so nothing is erased.
void AudioSource::StopVoice(const std::weak_ptr<Voice>& voice) { std::erase(_voices, voice.lock()); }

void AudioSource::OnEnabled() {
  _isAppPaused = false;
  if (PlaysOnEnable) Play();
}

void AudioSource::OnLateFrame() {
  ApplySettings();
  // Advancing comes before the check, so a silent voice that reaches its end in this frame is
  // dropped in it.
  for (const auto& voice : _voices) voice->Advance(Clock::RealDelta());
  std::erase_if(_voices, [](const auto& voice) { return voice->HasEnded(); });
}

void AudioSource::OnAppPause(bool isPaused) {
  _isAppPaused = isPaused;
  ApplySettings();
}

void AudioSource::ApplySettings() {
  for (const auto& voice : _voices) {
    // The two pause flags stay apart so that the app's return does not resume a source that
    // `Pause` stopped. Without a group the factor is 1.
    voice->Apply({.Gain = Volume * (Output ? Output->Gain() : 1),
                  .Pitch = _pitch,
                  .Loops = Loops && voice == _clipVoice.lock(),
                  .IsPaused = _isPaused || _isAppPaused});
  }
}

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
  type.Base<Behaviour>()
      .Field("Clip", &AudioSource::Clip, &AudioSource::SetClip)
      .Field("Output", &AudioSource::Output)
      .Field("Volume", &AudioSource::Volume)
      .Field("Pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
      .Field("Loops", &AudioSource::Loops)
      .Field("PlaysOnEnable", &AudioSource::PlaysOnEnable)
      .Property("IsPlaying", &AudioSource::IsPlaying)
      .Method("Play", &AudioSource::Play)
      .Method("Pause", &AudioSource::Pause)
      .Method("Stop", &AudioSource::Stop)
      .Method("PlayOneShot", &AudioSource::PlayOneShot, 1.0f);
}

}  // namespace Engine
