/*
 * Plays an object's entrance and exit through one shared helper, and hides the object once the
 * exit has had its time.
 */
#include "scenes/story/general_behavior.h"

#include "framework/helpers/scene_object_helper.h"
#include "framework/log.h"
#include "scenes/common/real_wait.h"

namespace ObelModel {

Task<> GeneralBehavior::Disable() {
  try {
    Perform(_outAnimation, _outParticle);
    // `Perform` only starts the exit, so the wait gives it time to be seen; 1500 means one and a
    // half seconds. An exception before the hiding leaves the object shown.
    co_await RealWait(_disableTime);
    SceneObjectHelper::SetActive(Owner(), 0);
  } catch (const std::exception& error) {
    Log::Error(error);
  }
}

void GeneralBehavior::Perform(const std::string& animation, const Ref<ParticleEmitter>& particles) const {
  // An empty name leaves `_animator` untouched, so an object with particles alone needs no
  // `Animator`.
  if (!animation.empty()) _animator->Play(animation);
  if (particles) particles->Play();
}

void GeneralBehavior::Describe(TypeBuilder<GeneralBehavior>& type) {
  type.Base<Behaviour>()
      .Field("_inAnimation", &GeneralBehavior::_inAnimation)
      .Field("_outAnimation", &GeneralBehavior::_outAnimation)
      .Field("_inParticle", &GeneralBehavior::_inParticle)
      .Field("_outParticle", &GeneralBehavior::_outParticle)
      .Field("_disableTime", &GeneralBehavior::_disableTime)
      .Method("Disable", &GeneralBehavior::Disable);
}

}  // namespace ObelModel
