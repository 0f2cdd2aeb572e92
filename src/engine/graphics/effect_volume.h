#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

/// What is done to the picture of the post-processed cameras.
struct ScreenEffects {
  /// The blur's reach, as a fraction of the screen's height.
  float Blur = 0;
  /// 0 is grey.
  float Saturation = 1;

  bool operator==(const ScreenEffects&) const = default;
};

/// While it runs, blurs or desaturates what the post-processed cameras drew, as strongly as its weight says.
class EffectVolume final : public Behaviour {
 public:
  /// From 0 to 1.
  float Weight = 1;
  /// The effects at full weight, as in `ScreenEffects`. 0.02 is a good blur behind a window.
  float Blur = 0;
  float Saturation = 1;

  /// All running volumes together: the widest blur, and the product of the saturations.
  static ScreenEffects Combined();

  static void Describe(TypeBuilder<EffectVolume>& type);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace Engine
