/*
 * Starts and stops particles, animator states and sound clips for scene objects. The particle and
 * animator classes react to the lifecycle calls of their own object, while the sound class waits
 * for `PlayEffect` to be called with a clip index.
 */
#include "scenes/effects/effect_players.h"

#include "engine/core/random.h"
#include "engine/core/reflection.h"

namespace ObelModel {

void PSAutoPlayBehavior::OnEnabled() {
  if (Particle && EnableParticle) Particle->Play();
}

void PSAutoPlayBehavior::OnDisabled() {
  // The flag is read again here, so clearing it while the object is shown also leaves out the
  // `Stop`.
  if (Particle && EnableParticle) Particle->Stop();
}

void PSAutoPlayBehavior::Describe(TypeBuilder<PSAutoPlayBehavior>& type) {
  type.Base<Behaviour>()
      .Field("Particle", &PSAutoPlayBehavior::Particle)
      .Field("EnableParticle", &PSAutoPlayBehavior::EnableParticle);
}

void PlayAnimationBehavior::OnCreated() {
  if (_animator) _animator->Play(_animationName);
}

void PlayAnimationBehavior::Describe(TypeBuilder<PlayAnimationBehavior>& type) {
  type.Base<Behaviour>()
      .Field("_animator", &PlayAnimationBehavior::_animator)
      .Field("_animationName", &PlayAnimationBehavior::_animationName);
}

void PlayEffectMusicBehavior::PlayEffect(int index) {
  if (index < 0) throw ArgumentOutOfRangeError("The index of an effect cannot be negative.");
  // Returning before `Stop` lets the current clip play on. With three clips, index 2 plays the
  // last and 3 changes nothing; an empty list ignores 0 too.
  if (index >= std::ssize(Effects)) return;
  AudioSource->Stop();
  AudioSource->SetClip(Effects[index]);
  // Set on every play, so that a pitch left from an earlier clip does not carry over.
  AudioSource->SetPitch(RandomPitch ? Random::Range(Range.x, Range.y) : 1);
  AudioSource->Play();
}

void PlayEffectMusicBehavior::Describe(TypeBuilder<PlayEffectMusicBehavior>& type) {
  type.Base<Behaviour>()
      .Field("Effects", &PlayEffectMusicBehavior::Effects)
      .Field("AudioSource", &PlayEffectMusicBehavior::AudioSource)
      .Field("RandomPitch", &PlayEffectMusicBehavior::RandomPitch)
      .Field("Range", &PlayEffectMusicBehavior::Range)
      .Method("PlayEffect", &PlayEffectMusicBehavior::PlayEffect);
}

}  // namespace ObelModel
