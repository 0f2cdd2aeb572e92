#pragma once

#include "presentation/post_processing/post_processing_manager.h"

namespace ObelModel {

/// Brings an effect in when it is enabled, and switches it off at once when it is disabled.
class PostProcessingTrigger final : public Behaviour {
 public:
  PostProcessingType ProcessingType = PostProcessingType::Bokeh;
  float From = 0;
  float To = 1;
  /// Without it the weight jumps to `To`.
  bool EnableTween = true;
  /// In seconds.
  float Time = 1.5f;
  Easing Ease = Easing::Linear;

  static void Describe(TypeBuilder<PostProcessingTrigger>& type);

 private:
  void OnEnabled() override;
  void OnDisabled() override { PostProcessingManager::SetEffect(ProcessingType, 0); }
};

}  // namespace ObelModel
