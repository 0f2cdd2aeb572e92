/*
 * Turns sound names into asset addresses, loads the clips and plays them through two audio
 * sources, one for music and one for effects. Awake must run first, since it fetches the sources
 * and the mixer that the other methods use. The typed overloads only build a path and pass it to
 * PlayBgMusic or PlayEffectMusic, which check their switch before they load anything. The switches
 * and the volume act on the mixer and leave the sources alone.
 */
#include "presentation/audio/music_component.h"

#include "engine/assets/catalogue.h"
#include "engine/audio/audio_clip.h"
#include "framework/entities/service.h"
#include "framework/helpers/reference_collector.h"
#include "framework/log.h"

namespace ObelModel {
namespace {

constexpr const char* ResourceRootPath = "Assets/Res/Art/Music/";
constexpr const char* MasterParameter = "Master";
constexpr float OffLevel = -100;

// For example, "Background/Background_01" becomes
// "Assets/Res/Art/Music/Background/Background_01.mp3".
std::string AddressOf(const std::string& path) { return ResourceRootPath + path + ".mp3"; }

/// Null for an address that the catalogue does not list.
Task<std::shared_ptr<AudioClip>> LoadClip(std::string address) {
  if (!Catalogue::Contains(address)) co_return nullptr;
  co_return co_await Catalogue::LoadAsync<AudioClip>(address);
}

// Dropping the clip matters as well as stopping: with no clip set, PlayBgMusic finds nothing to
// compare with and starts even the piece that was just stopped.
void Silence(AudioSource& source) {
  source.Stop();
  source.SetClip(nullptr);
}

}  // namespace

std::shared_ptr<MusicComponent> MusicComponent::Instance() { return Service<MusicComponent>::Instance(); }

void MusicComponent::Awake() {
  const auto references = SceneObject::Find("[Music]")->GetBehaviour<ReferenceCollector>();
  _bgMusic = references->GetComponent<AudioSource>("[Background]");
  _effectMusic = references->GetComponent<AudioSource>("[Effect]");
  _master = Require(_bgMusic->Output).Mixer();
  // Published last, so whoever gets an instance finds the sources and the mixer already set.
  Service<MusicComponent>::Instance() = Share(*this);
}

void MusicComponent::Turn(Switch& group, bool on) {
  // The exchange stores the new value and yields the old one, so the mixer is written only on a
  // change. Turning the music off sets "Background" to -100, and turning it on again sets it to
  // -2. The switches begin on without a write, so until the first change a group keeps the level
  // the mixer itself has.
  if (std::exchange(group.IsOn, on) != on) Require(_master).SetLevel(group.Parameter, on ? group.OnLevel : OffLevel);
}

// Zero stands both for a missing mixer and for a level the mixer does not report, so it does not
// prove that the level is 0.
float MusicComponent::GetVolume() const { return _master ? _master->Level(MasterParameter).value_or(0) : 0; }

void MusicComponent::SetVolume(float volume) {
  if (_master) _master->SetLevel(MasterParameter, volume);
}

Task<> MusicComponent::PlayBgMusic(std::string path, bool restart) {
  if (!Backgound()) co_return;
  const auto clip = co_await LoadClip(AddressOf(path));
  if (!clip) {
    Log::Error("Audio doesn't exist. Path = {0}'", AddressOf(path));
    co_return;
  }
  // Compared only now, because another request may have changed the music while this one loaded.
  if (!restart && _bgMusic->Clip() && _bgMusic->Clip()->Name() == clip->Name()) co_return;
  // The old clip plays on while the new one loads, and stops only here, once there is something to
  // replace it.
  _bgMusic->Stop();
  _bgMusic->SetClip(clip);
  _bgMusic->Play();
}

Task<> MusicComponent::PlayBg(MusicType::Background bgName, bool restart) {
  return PlayBgMusic(Format("Background/{0}", bgName), restart);
}

// Plays whatever clip the source still holds. After StopBg there is none, so this cannot bring the
// stopped music back.
void MusicComponent::PlayBg() {
  if (Backgound()) _bgMusic->Play();
}

void MusicComponent::StopBg() { Silence(*_bgMusic); }

// Callers such as ButtonConfig detach this task, so an exception would reach nobody; it is caught
// and logged here. PlayBgMusic, in contrast, lets a failed load through to its caller.
Task<> MusicComponent::PlayEffectMusic(std::string path, float randomPitch) try {
  if (!Effect()) co_return;
  if (const auto clip = co_await LoadClip(AddressOf(path))) {
    _effectMusic->PlayOneShot(clip);
    _effectMusic->SetPitch(randomPitch);
  } else {
    Log::Error("Audio doesn't exist. Path = {0}", AddressOf(path));
  }
} catch (const std::exception& error) {
  Log::Error(ErrorText(error));
}

Task<> MusicComponent::PlayEffect(MusicType::BtnClick effectName, float randomPitch) {
  return PlayEffectMusic(Format("BtnClick/{0}", effectName), randomPitch);
}

// The enumeration has no named members, so the number itself is the file name: the value 3 gives
// "PobbSound/3".
Task<> MusicComponent::PlayEffect(MusicType::PobbSound effectName, float randomPitch) {
  return PlayEffectMusic(Format("PobbSound/{0}", effectName), randomPitch);
}

Task<> MusicComponent::PlayEffect(MusicType::Others effectName, float randomPitch) {
  return PlayEffectMusic(Format("Others/{0}", effectName), randomPitch);
}

void MusicComponent::PlayEffect() {
  if (Effect()) _effectMusic->Play();
}

void MusicComponent::StopEffect() { Silence(*_effectMusic); }

void MusicComponent::Describe(TypeBuilder<MusicComponent>& type) {
  using Self = MusicComponent;
  // A member pointer carries no default arguments, so the defaults from the header are repeated
  // here and must be kept equal to them. The overloaded names need their full type to tell which
  // function is meant.
  type.Base<Component>()
      .StaticProperty("Instance", &Instance)
      .Property("Backgound", &Self::Backgound, &Self::SetBackgound)
      .Property("Effect", &Self::Effect, &Self::SetEffect)
      .Property("VoiceOver", &Self::VoiceOver, &Self::SetVoiceOver)
      .Method("GetVolume", &Self::GetVolume)
      .Method("SetVolume", &Self::SetVolume)
      .Method("PlayBgMusic", &Self::PlayBgMusic, false)
      .Method<Task<> (Self::*)(MusicType::Background, bool)>("PlayBg", &Self::PlayBg, false)
      .Method<void (Self::*)()>("PlayBg", &Self::PlayBg)
      .Method("PauseBg", &Self::PauseBg)
      .Method("StopBg", &Self::StopBg)
      .Method("PlayEffectMusic", &Self::PlayEffectMusic, 1.0f)
      .Method<Task<> (Self::*)(MusicType::Others, float)>("PlayEffect", &Self::PlayEffect, 1.0f)
      .Method<Task<> (Self::*)(MusicType::BtnClick, float)>("PlayEffect", &Self::PlayEffect, 1.0f)
      .Method<Task<> (Self::*)(MusicType::PobbSound, float)>("PlayEffect", &Self::PlayEffect, 1.0f)
      .Method<void (Self::*)()>("PlayEffect", &Self::PlayEffect)
      .Method("PauseEffect", &Self::PauseEffect)
      .Method("StopEffect", &Self::StopEffect);
}

}  // namespace ObelModel
