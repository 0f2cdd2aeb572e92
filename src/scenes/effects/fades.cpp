/*
 * Fades a screen effect, a material value and the opacity of a sprite group, each through the
 * single tween slot of `TweenBehaviour`, where a new fade replaces the running one. The material
 * moves whenever its object is enabled; the other two wait for a call and are not stopped by
 * hiding.
 */
#include "scenes/effects/fades.h"

#include "engine/tween/tweens.h"
#include "framework/log.h"

namespace ObelModel {

void TweenPostProcessingBehavior::FadeWeight(float from, float to) {
  // The tween is given only its end value and reads its start from the volume, so the weight must
  // be at `from` first. `TweenActive` called at weight 0.6 therefore starts again from 0.
  _volume->Weight = from;
  const auto setWeight = [](EffectVolume& volume, float weight) { volume.Weight = weight; };
  Play(Tweens::Between(*_volume, to, _time, &EffectVolume::Weight, setWeight).WithEase(_ease));
}

// `TweenBehaviour` has no `Describe` of its own, so the base named here is `Behaviour`.
void TweenPostProcessingBehavior::Describe(TypeBuilder<TweenPostProcessingBehavior>& type) {
  type.Base<Behaviour>()
      .Field("_volume", &TweenPostProcessingBehavior::_volume)
      .Field("_time", &TweenPostProcessingBehavior::_time)
      .Field("_ease", &TweenPostProcessingBehavior::_ease)
      .Method("TweenActive", &TweenPostProcessingBehavior::TweenActive)
      .Method("TweenInActive", &TweenPostProcessingBehavior::TweenInActive);
}

void TweenSpriteRendererMaterial::OnEnabled() {
  const auto material = SR->OwnMaterial();
  // Without the property no tween starts, and `_isFirst` stays true for the next time the object
  // is shown.
  if (!material->HasFloat(ValueName)) return Log::Error("Material doesn't have this property! " + ValueName);
  // Only the first showing sets the start value. With a range of 0 to 1, an object hidden at 0.4
  // later goes from 0.4 to 1, over the full `Duration`.
  if (std::exchange(_isFirst, false)) material->SetFloat(ValueName, Range.x);

  const auto get = [material, name = ValueName] { return material->GetFloat(name); };
  const auto set = [material, name = ValueName](float value) { material->SetFloat(name, value); };
  Play(Tweens::Float(get, set, Range.y, Duration, SR).WithEase(Ease).WithLoops(Loop, LoopType));
}

void TweenSpriteRendererMaterial::Describe(TypeBuilder<TweenSpriteRendererMaterial>& type) {
  type.Base<Behaviour>()
      .Field("SR", &TweenSpriteRendererMaterial::SR)
      .Field("ValueName", &TweenSpriteRendererMaterial::ValueName)
      .Field("Range", &TweenSpriteRendererMaterial::Range)
      .Field("Duration", &TweenSpriteRendererMaterial::Duration)
      .Field("Ease", &TweenSpriteRendererMaterial::Ease)
      .Field("Loop", &TweenSpriteRendererMaterial::Loop)
      .Field("LoopType", &TweenSpriteRendererMaterial::LoopType);
}

void TweenSpriteRenderersAlpha::TweenAlpha() {
  // The getter returns a copy of `From` instead of the present opacity, so each call fades from
  // the same start, even in the middle of another fade.
  const auto start = [from = From] { return from; };
  Play(Tweens::Float(start, Bind(this, &TweenSpriteRenderersAlpha::SetOpacity), To, Duration).WithEase(Ease));
}

void TweenSpriteRenderersAlpha::OnCreated() {
  if (AwakeReset) Reset();
}

void TweenSpriteRenderersAlpha::SetOpacity(float opacity) {
  // Only the alpha of the shared colour changes; the whole colour then goes to each sprite, which
  // keeps the group uniform.
  _cache.a = opacity;
  for (const Ref<SpriteRenderer>& renderer : SRs) renderer->SetTint(_cache);
}

void TweenSpriteRenderersAlpha::Describe(TypeBuilder<TweenSpriteRenderersAlpha>& type) {
  type.Base<Behaviour>()
      .Field("SRs", &TweenSpriteRenderersAlpha::SRs)
      .Field("IncludeInactive", &TweenSpriteRenderersAlpha::IncludeInactive)
      .Field("AwakeReset", &TweenSpriteRenderersAlpha::AwakeReset)
      .Field("From", &TweenSpriteRenderersAlpha::From)
      .Field("To", &TweenSpriteRenderersAlpha::To)
      .Field("Duration", &TweenSpriteRenderersAlpha::Duration)
      .Field("Ease", &TweenSpriteRenderersAlpha::Ease)
      .Method("Reset", &TweenSpriteRenderersAlpha::Reset)
      .Method("TweenAlpha", &TweenSpriteRenderersAlpha::TweenAlpha);
}

}  // namespace ObelModel
