#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/particle_emitter.h"
#include "framework/model.h"

namespace ObelModel {

/// Gives an object an entrance, played whenever it is enabled, and an exit. Each has an optional state of the
/// object's own `Animator` and optional particles.
class GeneralBehavior : public Behaviour {
 public:
  /// Plays the exit and then hides the object. Errors are logged.
  Task<> Disable();

  static void Describe(TypeBuilder<GeneralBehavior>& type);

 private:
  void OnCreated() override { _animator = Owner().GetBehaviour<Animator>(); }
  void OnEnabled() override { Perform(_inAnimation, _inParticle); }

  void Perform(const std::string& animation, const Ref<ParticleEmitter>& particles) const;

  std::string _inAnimation;
  std::string _outAnimation;
  Ref<ParticleEmitter> _inParticle;
  Ref<ParticleEmitter> _outParticle;
  /// How long the exit lasts, in milliseconds of real time.
  int _disableTime = 0;
  Ref<Animator> _animator;
};

}  // namespace ObelModel
