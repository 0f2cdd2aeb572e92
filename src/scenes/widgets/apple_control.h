#pragma once

#include <string>

#include "engine/animation/curve.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text/scene_label.h"
#include "presentation/widgets/sprite_swap.h"

namespace ObelModel {

/// Shows in the scene how far something has ripened: a bar that grows and changes colour, a picture that switches
/// when the bar is full, and a time.
class AppleControl final : public Behaviour {
 public:
  float Progress() const { return _progress; }
  /// Clamped to [0, 1].
  void SetProgress(float progress);
  const std::string& Time() const { return _time; }
  void SetTime(const std::string& time);

  static void Describe(TypeBuilder<AppleControl>& type);

 private:
  Gradient _colorGradient;
  float _progress = 0;
  Ref<SceneLabel> _timeTMP;
  std::string _time;
  /// The full bar's width, in world units.
  float _maxSize = 2.25f;
  Ref<SpriteRenderer> _progressSR;
  Ref<SpriteSwap> _swap;
};

}  // namespace ObelModel
