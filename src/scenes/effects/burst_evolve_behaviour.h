#pragma once

#include <array>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/model.h"

namespace ObelModel {

/// Keeps throwing small sprites out of its object, reusing its renderers in turn. A `Vector2` here is the least and
/// the greatest value of a random draw, and the speeds are durations in seconds.
class BurstEvolveBehaviour final : public Behaviour {
 public:
  /// The seconds between two sprites, by the time that the behaviour has run.
  Curve BurstCurve;
  std::vector<std::shared_ptr<Sprite>> Sprites;
  std::vector<Ref<SpriteRenderer>> SRs;
  /// The current interval; the scene gives the first.
  float BurstSpeed = 0;

  Vector2 MoveSpeed;
  /// How far from the world's origin a flight ends.
  float MinMoveDistance = 0;
  Easing MoveEase = Easing::OutQuad;

  float ScaleSpeed = 0;
  Vector2 DefaultScale;
  Vector2 ToScale;
  Easing ScaleEase = Easing::OutQuad;

  float AlphaSpeed = 0;
  Vector2 DefaultAlpha;
  Vector2 ToAlpha;
  Easing AlphaEase = Easing::OutQuad;

  /// Throws that many sprites at once.
  void Burst(int count);

  static void Describe(TypeBuilder<BurstEvolveBehaviour>& type);

 private:
  /// The move, the scale and the fade of one sprite.
  using Flight = std::array<Tween, 3>;

  void OnFrame() override;
  Flight Launch(const Ref<SpriteRenderer>& renderer) const;

  int _currentIndex = 0;
  float _currentTime = 0;
  float _totalTime = 0;
  /// One for each renderer.
  std::vector<Flight> _flights;
};

}  // namespace ObelModel
