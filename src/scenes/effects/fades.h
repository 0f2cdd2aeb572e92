#pragma once

#include <string>
#include <vector>

#include "engine/graphics/effect_volume.h"
#include "engine/graphics/sprite_renderer.h"
#include "scenes/effects/tween_behaviour.h"

namespace ObelModel {

/// Fades a screen effect in or out, from the far end. The fade goes on while the object is hidden.
class TweenPostProcessingBehavior final : public TweenBehaviour {
 public:
  void TweenActive() { FadeWeight(0, 1); }
  void TweenInActive() { FadeWeight(1, 0); }

  static void Describe(TypeBuilder<TweenPostProcessingBehavior>& type);

 private:
  void OnDisabled() override {}
  void FadeWeight(float from, float to);

  Ref<EffectVolume> _volume;
  float _time = 0;
  Easing _ease = Easing::OutQuad;
};

/// Moves a float of a sprite's own material while the object is shown. Shown again, it goes on from where it was.
class TweenSpriteRendererMaterial final : public TweenBehaviour {
 public:
  Ref<SpriteRenderer> SR;
  std::string ValueName;
  /// The first value and the last.
  Vector2 Range{0, 1};
  float Duration = 1;
  Easing Ease = Easing::Linear;
  int Loop = 1;
  LoopMode LoopType = LoopMode::Yoyo;

  static void Describe(TypeBuilder<TweenSpriteRendererMaterial>& type);

 private:
  void OnEnabled() override;

  bool _isFirst = true;
};

/// Fades a group of sprites as one, replacing their tints by white. The fade goes on while the object is hidden.
class TweenSpriteRenderersAlpha final : public TweenBehaviour {
 public:
  std::vector<Ref<SpriteRenderer>> SRs;
  /// For whoever fills `SRs`; the fade does not look at it.
  bool IncludeInactive = true;
  bool AwakeReset = true;
  float From = 0;
  float To = 0;
  float Duration = 1;
  Easing Ease = Easing::Linear;

  void Reset() { SetOpacity(From); }
  void TweenAlpha();

  static void Describe(TypeBuilder<TweenSpriteRenderersAlpha>& type);

 private:
  void OnCreated() override;
  void OnDisabled() override {}
  void SetOpacity(float opacity);

  Color _cache;
};

}  // namespace ObelModel
