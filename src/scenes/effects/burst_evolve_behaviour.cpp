#include "scenes/effects/burst_evolve_behaviour.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace ObelModel {
namespace {

float Draw(Vector2 range) { return Random::Range(range.x, range.y); }

}  // namespace

void BurstEvolveBehaviour::OnFrame() {
  _totalTime += Clock::Delta();
  _currentTime += Clock::Delta();
  if (_currentTime < BurstSpeed) return;
  BurstSpeed = BurstCurve.Evaluate(_totalTime);
  _currentTime = 0;
  Burst(1);
}

void BurstEvolveBehaviour::Burst(int count) {
  _flights.resize(SRs.size());
  for (int i = 0; i < count; ++i, ++_currentIndex) {
    if (_currentIndex >= std::ssize(SRs)) _currentIndex = 0;
    Flight& flight = At(_flights, _currentIndex);
    for (const Tween& tween : flight) tween.Kill();
    flight = Launch(SRs[_currentIndex]);
  }
}

BurstEvolveBehaviour::Flight BurstEvolveBehaviour::Launch(const Ref<SpriteRenderer>& renderer) const {
  renderer->SetSprite(At(Sprites, Random::Range(0, static_cast<int>(Sprites.size()))));
  SceneObject& object = renderer->Owner();
  object.SetActive(true);
  object.SetLocalPosition({});
  object.SetLocalScale(Vector3(Draw(DefaultScale)));
  renderer->SetTint(renderer->Tint().WithAlpha(Draw(DefaultAlpha)));

  const Vector2 end = Normalized(Vector2{Draw({-1, 1}), Draw({-1, 1})}) * MinMoveDistance;
  const float scale = Draw(ToScale);
  const float alpha = Draw(ToAlpha);
  return {Tweens::Move(object, {end, 0}, Draw(MoveSpeed)).WithEase(MoveEase),
          Tweens::Scale(object, {scale, scale, 0}, ScaleSpeed).WithEase(ScaleEase),
          Tweens::Fade(renderer, alpha, AlphaSpeed).WithEase(AlphaEase)};
}

void BurstEvolveBehaviour::Describe(TypeBuilder<BurstEvolveBehaviour>& type) {
  type.Base<Behaviour>()
      .Field("BurstCurve", &BurstEvolveBehaviour::BurstCurve)
      .Field("Sprites", &BurstEvolveBehaviour::Sprites)
      .Field("SRs", &BurstEvolveBehaviour::SRs)
      .Field("BurstSpeed", &BurstEvolveBehaviour::BurstSpeed)
      .Field("MoveSpeed", &BurstEvolveBehaviour::MoveSpeed)
      .Field("MinMoveDistance", &BurstEvolveBehaviour::MinMoveDistance)
      .Field("MoveEase", &BurstEvolveBehaviour::MoveEase)
      .Field("ScaleSpeed", &BurstEvolveBehaviour::ScaleSpeed)
      .Field("DefaultScale", &BurstEvolveBehaviour::DefaultScale)
      .Field("ToScale", &BurstEvolveBehaviour::ToScale)
      .Field("ScaleEase", &BurstEvolveBehaviour::ScaleEase)
      .Field("AlphaSpeed", &BurstEvolveBehaviour::AlphaSpeed)
      .Field("DefaultAlpha", &BurstEvolveBehaviour::DefaultAlpha)
      .Field("ToAlpha", &BurstEvolveBehaviour::ToAlpha)
      .Field("AlphaEase", &BurstEvolveBehaviour::AlphaEase)
      .Method("Burst", &BurstEvolveBehaviour::Burst);
}

}  // namespace ObelModel
