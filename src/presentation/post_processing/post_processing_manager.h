#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/easing.h"
#include "framework/model.h"

namespace ObelModel {

/// The full-screen effects; `Bokeh` is the blur behind windows.
enum class PostProcessingType { None, Bokeh, Staturation };
OBEL_ENUM(PostProcessingType, None, Bokeh, Staturation);

/// Sets the weights, from 0 to 1, of the effect volumes on its object's children, which are named after the effects.
/// An effect belongs to the first manager whose volume still exists; one without a volume reads 0 and ignores changes.
class PostProcessingManager final : public Behaviour {
 public:
  static float GetEffect(PostProcessingType type);
  /// Both stop the effect's running tween.
  static void SetEffect(PostProcessingType type, float weight);
  static void SetEffectTween(PostProcessingType type, float from, float to, float time, Easing ease);
  /// Sets all weights to 0; tweens go on.
  static void ResetAll();

  static void Describe(TypeBuilder<PostProcessingManager>& type);

 private:
  void OnCreated() override;
};

}  // namespace ObelModel
