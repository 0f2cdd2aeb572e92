/*
 * Controls effect weights through one global registry, so the static calls need no manager object.
 * A manager that is created fills the registry's empty entries from its children. Setting a weight
 * and starting a tween share one path, which ends the previous tween before it writes.
 */
#include "presentation/post_processing/post_processing_manager.h"

#include <map>

#include "engine/core/global.h"
#include "engine/graphics/effect_volume.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "framework/log.h"

namespace ObelModel {
namespace {

struct Effect {
  Ref<EffectVolume> Volume;
  Tween Change;
};

struct EffectRegistry {
  std::map<PostProcessingType, Effect> Effects;
};

std::map<PostProcessingType, Effect>& Effects() { return Global<EffectRegistry>::Get().Effects; }

}  // namespace

void PostProcessingManager::OnCreated() {
  for (const auto& [name, number] : EnumMembers<PostProcessingType>()) {
    const auto type = static_cast<PostProcessingType>(number);
    Ref<EffectVolume>& volume = Effects()[type].Volume;
    // A volume that still exists is kept, and its weight is not reset. `None` gets an entry
    // without a volume, so setting it changes nothing.
    if (type == PostProcessingType::None || volume) continue;
    if (const Ref<SceneObject> child = Owner().FindChild(name)) volume = child->GetBehaviour<EffectVolume>();
    if (!volume) Log::Error("{0} effect doesn't exist!", name);
    SetEffect(type, 0);
  }
}

float PostProcessingManager::GetEffect(PostProcessingType type) {
  const Ref<EffectVolume>& volume = Effects()[type].Volume;
  return volume ? volume->Weight : 0;
}

void PostProcessingManager::SetEffect(PostProcessingType type, float weight) {
  const Effect& effect = Effects()[type];
  // A tween left running would overwrite the new weight.
  effect.Change.Kill();
  if (effect.Volume) effect.Volume->Weight = weight;
}

void PostProcessingManager::SetEffectTween(PostProcessingType type, float from, float to, float time, Easing ease) {
  Effect& effect = Effects()[type];
  if (!effect.Volume) return;
  // `Between` is not given `from`, so the weight is set beforehand. This also kills the previous
  // tween, and must therefore come before `Change` is replaced.
  SetEffect(type, from);
  const auto setWeight = [](EffectVolume& volume, float weight) { volume.Weight = weight; };
  effect.Change = Tweens::Between(*effect.Volume, to, time, &EffectVolume::Weight, setWeight).WithEase(ease);
}

void PostProcessingManager::ResetAll() {
  for (const auto& [type, effect] : Effects()) {
    if (effect.Volume) effect.Volume->Weight = 0;
  }
}

void PostProcessingManager::Describe(TypeBuilder<PostProcessingManager>& type) {
  type.Base<Behaviour>()
      .Static("GetEffect", &GetEffect)
      .Static("SetEffect", &SetEffect)
      .Static("SetEffectTween", &SetEffectTween)
      .Static("ResetAll", &ResetAll);
}

}  // namespace ObelModel
