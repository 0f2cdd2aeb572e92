#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/particle_emitter.h"
#include "engine/audio/audio_source.h"
#include "framework/model.h"

namespace ObelModel {

/// Starts particles afresh whenever its object is shown, and stops them when it is hidden.
class PSAutoPlayBehavior final : public Behaviour {
 public:
  Ref<ParticleEmitter> Particle;
  bool EnableParticle = true;

  static void Describe(TypeBuilder<PSAutoPlayBehavior>& type);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

/// Puts an animator into a state when its own object is created.
class PlayAnimationBehavior final : public Behaviour {
 public:
  static void Describe(TypeBuilder<PlayAnimationBehavior>& type);

 private:
  void OnCreated() override;

  Ref<Animator> _animator;
  std::string _animationName;
};

/// Plays one of its clips when the scene asks.
class PlayEffectMusicBehavior final : public Behaviour {
 public:
  std::vector<std::shared_ptr<AudioClip>> Effects;
  Ref<Engine::AudioSource> AudioSource;
  /// Whether the pitch is drawn from `Range`.
  bool RandomPitch = false;
  Vector2 Range;

  /// Cuts off the clip that is playing. An index beyond the list does nothing; a negative one throws.
  void PlayEffect(int index);

  static void Describe(TypeBuilder<PlayEffectMusicBehavior>& type);
};

}  // namespace ObelModel
