/*
 * Ties a configured effect to the enabled state of its object, leaving the weight and the tween to
 * the static manager.
 */
#include "presentation/post_processing/post_processing_trigger.h"

#include "engine/core/reflection.h"

namespace ObelModel {

void PostProcessingTrigger::OnEnabled() {
  if (EnableTween) {
    // The weight is set to `From` at once, even if the effect was already stronger.
    PostProcessingManager::SetEffectTween(ProcessingType, From, To, Time, Ease);
  } else {
    PostProcessingManager::SetEffect(ProcessingType, To);
  }
}

void PostProcessingTrigger::Describe(TypeBuilder<PostProcessingTrigger>& type) {
  type.Base<Behaviour>()
      .Field("ProcessingType", &PostProcessingTrigger::ProcessingType)
      .Field("From", &PostProcessingTrigger::From)
      .Field("To", &PostProcessingTrigger::To)
      .Field("EnableTween", &PostProcessingTrigger::EnableTween)
      .Field("Time", &PostProcessingTrigger::Time)
      .Field("Ease", &PostProcessingTrigger::Ease);
}

}  // namespace ObelModel
