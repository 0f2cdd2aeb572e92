#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "framework/events/systems.h"
#include "presentation/audio/music_type.h"

namespace ObelModel {

/// The game's music and sound effects. It plays through the two audio sources that the object "[Music]" lists as
/// "[Background]" and "[Effect]". A clip is loaded when it is first played, and stays loaded.
class MusicComponent final : public Component {
 public:
  /// Null before the service wakes.
  static std::shared_ptr<MusicComponent> Instance();

  void Awake();

  /// A switch that is off mutes its mixer group and starts nothing new; what is playing runs on unheard.
  bool Backgound() const { return _background.IsOn; }
  void SetBackgound(bool on) { Turn(_background, on); }
  bool Effect() const { return _effect.IsOn; }
  void SetEffect(bool on) { Turn(_effect, on); }
  bool VoiceOver() const { return _voiceOver.IsOn; }
  void SetVoiceOver(bool on) { Turn(_voiceOver, on); }

  /// The master level in decibels.
  float GetVolume() const;
  void SetVolume(float volume);

  /// `path` is relative to the music folder and has no extension. The clip that is already the music goes on
  /// undisturbed unless `restart` is set. A clip that cannot be read fails the task.
  Task<> PlayBgMusic(std::string path, bool restart = false);
  Task<> PlayBg(MusicType::Background bgName, bool restart = false);
  /// Goes on after a pause.
  void PlayBg();
  void PauseBg() { _bgMusic->Pause(); }
  void StopBg();

  /// Plays over the effects that are still sounding, and gives them all the pitch. Errors are logged.
  Task<> PlayEffectMusic(std::string path, float randomPitch = 1);
  Task<> PlayEffect(MusicType::BtnClick effectName, float randomPitch = 1);
  Task<> PlayEffect(MusicType::PobbSound effectName, float randomPitch = 1);
  Task<> PlayEffect(MusicType::Others effectName, float randomPitch = 1);
  void PlayEffect();
  void PauseEffect() { _effectMusic->Pause(); }
  void StopEffect();

  static void Describe(TypeBuilder<MusicComponent>& type);

 private:
  struct Switch {
    const char* Parameter;
    /// In decibels.
    float OnLevel;
    bool IsOn = true;
  };

  void Turn(Switch& group, bool on);

  Switch _background{"Background", -2};
  Switch _effect{"Effect", -6};
  Switch _voiceOver{"VoiceOver", -1};
  std::shared_ptr<AudioMixer> _master;
  Ref<AudioSource> _bgMusic;
  Ref<AudioSource> _effectMusic;
};

class MusicAwakeSystem final : public ObjectSystem<MusicAwakeSystem, AwakeSystem<MusicComponent>> {
  void Awake(MusicComponent& self) override { self.Awake(); }
};

}  // namespace ObelModel
