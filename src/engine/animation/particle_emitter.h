#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/graphics/renderer.h"

namespace Engine {

/// Sends out small sprites that fly, change and vanish, in game time and in its object's own coordinates. A setting
/// with two figures is a range from which each particle draws its own. Switching it off removes the particles.
class ParticleEmitter final : public Renderer {
 public:
  /// Null for plain squares.
  std::shared_ptr<Sprite> Picture;
  bool PlaysOnEnable = false;

  /// A run emits `Burst` particles at once and then `Rate` a second for `Duration` seconds.
  int Burst = 0;
  float Rate = 10;
  float Duration = 1;
  bool Loops = false;
  int MaxParticles = 200;

  /// The size of the box, centred on the object, in which particles appear.
  Vector2 Area;
  /// Degrees anticlockwise from the x axis.
  Vector2 Direction{0, 360};
  Vector2 Speed{1, 1};
  Vector2 Gravity;
  /// Degrees a second.
  Vector2 Spin;
  /// The width.
  Vector2 Size{0.2f, 0.2f};
  Vector2 Lifetime{1, 1};

  /// Factors by the share of its life that a particle has lived; without keys they change nothing.
  Curve SizeOverLife;
  Gradient TintOverLife;

  /// Starts a run afresh. The particles that are under way stay.
  void Play();
  /// Ends the run and lets the particles live out their time.
  void Stop() { _runTime.reset(); }
  /// True during a run and for as long as a particle lives.
  bool IsPlaying() const { return _runTime || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  void Draw(DrawList& list) override;

  static void Describe(TypeBuilder<ParticleEmitter>& type);

 private:
  struct Particle {
    Vector2 Origin;
    Vector2 Velocity;
    float Spin;
    float Size;
    float Lifetime;
    float Age = 0;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrame() override;

  void Emit(int count);

  std::vector<Particle> _particles;
  /// Nothing between runs.
  std::optional<double> _runTime;
};

}  // namespace Engine
