/*
 * Keeps the live particles and a clock for the current run, which is empty between runs. The
 * late-frame step ages and removes particles before it advances the clock and emits, so those
 * added there end the step at age 0. A particle's random values are drawn once, on emission;
 * drawing derives its place, turn, size and tint from its age and changes nothing.
 */
#include "engine/animation/particle_emitter.h"

#include <array>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace Engine {
namespace {

float DrawFrom(Vector2 range) { return Random::Range(range.x, range.y); }

Vector2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

}  // namespace

void ParticleEmitter::Play() {
  _runTime = 0;
  Emit(Burst);
}

void ParticleEmitter::OnEnabled() {
  if (PlaysOnEnable) Play();
}

void ParticleEmitter::OnDisabled() {
  Stop();
  _particles.clear();
}

void ParticleEmitter::OnLateFrame() {
  for (Particle& particle : _particles) particle.Age += Clock::Delta();
  std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
  if (!_runTime) return;

  // Counted from the very start, so that a slow rate is not rounded away in each loop.
  const double before = *_runTime;
  // A single run is cut off at `Duration`, so a long last frame emits nothing extra: with a
  // duration of 1 and a rate of 10, a step from 0.95 to 1.05 counts 10 - 9 = 1.
  const double now = Loops ? before + Clock::Delta() : std::min<double>(before + Clock::Delta(), Duration);
  _runTime = now;
  // At a rate of 10, going from 0.25 to 0.42 gives 4 - 2 = 2 particles; the fraction left over
  // counts towards a later frame.
  Emit(Truncate(std::floor(now * Rate) - std::floor(before * Rate)));
  if (Loops && std::floor(now / Duration) > std::floor(before / Duration)) Emit(Burst);
  if (!Loops && now >= Duration) Stop();
}

// Particles beyond `MaxParticles` are dropped, not put off until there is room.
void ParticleEmitter::Emit(int count) {
  for (int i = 0; i < count && ParticleCount() < MaxParticles; ++i) {
    const Vector2 place{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
    const Vector2 heading = Heading(DrawFrom(Direction));
    _particles.push_back({place * Area, heading * DrawFrom(Speed), DrawFrom(Spin), DrawFrom(Size), DrawFrom(Lifetime)});
  }
}

void ParticleEmitter::Draw(DrawList& list) {
  const Rect region = Picture ? Picture->TexCoords() : DrawList::WholeTexture;
  const float tallness = Picture ? Picture->Region.height / Picture->Region.width : 1;
  for (const Particle& particle : _particles) {
    const float age = particle.Age;
    const float life = age / particle.Lifetime;
    // Solved from the age instead of added up by frame, so the path does not depend on the frame
    // rate. With velocity (0, 5) and gravity (0, -10), a particle is back at its origin at age 1.
    const Vector2 center = particle.Origin + (particle.Velocity + Gravity * age / 2.0f) * age;
    const float width = particle.Size * (SizeOverLife.Keys.empty() ? 1 : SizeOverLife.Evaluate(life));
    const Vector2 right = Heading(particle.Spin * age) * width;
    const Vector2 up = Vector2(-right.y, right.x) * tallness;

    const Color tint = TintOverLife.Evaluate(life);
    // The same x and y pick the place on the quad and in the picture; taking off 0.5 makes the
    // quad turn about its centre.
    const auto corner = [&](float x, float y) {
      const Vector2 position = center + right * (x - 0.5f) + up * (y - 0.5f);
      return Vertex{{position, 0}, region.Min() + region.Size() * Vector2(x, y), tint};
    };
    list.AddQuad(Picture ? Picture->Source : nullptr,
                 std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
  }
}

void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& type) {
  type.Base<Renderer>()
      .Field("Sprite", &ParticleEmitter::Picture)
      .Field("PlaysOnEnable", &ParticleEmitter::PlaysOnEnable)
      .Field("Burst", &ParticleEmitter::Burst)
      .Field("Rate", &ParticleEmitter::Rate)
      .Field("Duration", &ParticleEmitter::Duration)
      .Field("Loops", &ParticleEmitter::Loops)
      .Field("MaxParticles", &ParticleEmitter::MaxParticles)
      .Field("Area", &ParticleEmitter::Area)
      .Field("Direction", &ParticleEmitter::Direction)
      .Field("Speed", &ParticleEmitter::Speed)
      .Field("Gravity", &ParticleEmitter::Gravity)
      .Field("Spin", &ParticleEmitter::Spin)
      .Field("Size", &ParticleEmitter::Size)
      .Field("Lifetime", &ParticleEmitter::Lifetime)
      .Field("SizeOverLife", &ParticleEmitter::SizeOverLife)
      .Field("TintOverLife", &ParticleEmitter::TintOverLife)
      .Property("IsPlaying", &ParticleEmitter::IsPlaying)
      .Method("Play", &ParticleEmitter::Play)
      .Method("Stop", &ParticleEmitter::Stop);
}

}  // namespace Engine
