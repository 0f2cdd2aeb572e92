/*
 * Running volumes enter a shared list when enabled and leave it when disabled, and Combined folds
 * that list into one pair of effects.
 */
#include "engine/graphics/effect_volume.h"

#include "engine/core/global.h"
#include "engine/core/reflection.h"

namespace Engine {
namespace {

struct RunningVolumes {
  // Borrowed pointers, so a volume has to leave the list before it is destroyed.
  std::vector<const EffectVolume*> List;
};

}  // namespace

ScreenEffects EffectVolume::Combined() {
  ScreenEffects effects;
  for (const EffectVolume* volume : Global<RunningVolumes>::Get().List) {
    // Weight fades from the neutral values, 0 for blur and 1 for saturation: Saturation 0 at
    // Weight 0.25 multiplies by 0.75.
    effects.Blur = std::max(effects.Blur, Lerp(0.0f, volume->Blur, volume->Weight));
    effects.Saturation *= Lerp(1.0f, volume->Saturation, volume->Weight);
  }
  return effects;
}

void EffectVolume::OnEnabled() { Global<RunningVolumes>::Get().List.push_back(this); }

void EffectVolume::OnDisabled() { std::erase(Global<RunningVolumes>::Get().List, this); }

void EffectVolume::Describe(TypeBuilder<EffectVolume>& type) {
  type.Base<Behaviour>()
      .Field("Weight", &EffectVolume::Weight)
      .Field("Blur", &EffectVolume::Blur)
      .Field("Saturation", &EffectVolume::Saturation);
}

}  // namespace Engine
