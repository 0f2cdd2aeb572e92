#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "framework/helpers/scene_size.h"
#include "scenes/common/transform_helper.h"
#include "scenes/scene_types.h"
#include "support/sandbox.h"

namespace ObelModel {
namespace {

/// How fast a creature walks, in hundredths of a unit a second along each axis, and how far it looks for its next
/// point.
constexpr Vector2 MoveSpeed{60, 30};
constexpr Vector2 MoveRange{2, 4};

constexpr const char* Creature = R"({{"name": "Creature", "position": [{0}, {1}], "behaviours": [
    {{"type": "BoxCollider"}}, {{"type": "RigidBody"}}, {{"type": "SortingGroup"}}, {{"type": "CreatureInfo"}},
    {{"type": "EvolveDrag", "_evolveCombine": "./Combine"}},
    {{"type": "EvolveMove", "MoveTarget": "./Body", "CanMove": true, "_moveType": {2}, "_moveSpeed": [{3}, {4}],
      "_moveRange": [{5}, {6}], "_lookatTime": 0.3, "_creepAngle": 30, "_idleTime": [1, 2], "_moveTime": [2, 4]}}],
  "children": [{{"name": "Body", "behaviours": [{{"type": "Animator"}}]}},
               {{"name": "Combine", "active": false, "behaviours": [{{"type": "Animator"}}]}}]}})";

/// How many frames are timed before the crowd starts again. A crowd that has walked for longer has spread out and bumps
/// into itself more, which costs more a frame; without a restart the smaller crowd, which runs many more frames, would
/// be timed on dearer ones than the larger.
constexpr int FramesOfACrowd = 500;
/// How long a crowd walks before it is timed.
constexpr Seconds Settling{5};

/// Where the crowd starts: a square that grows with its number, so that each creature has the same room.
struct Square {
  static constexpr float Spacing = 2.5f;

  explicit Square(int count) : Side(static_cast<int>(std::ceil(std::sqrt(count)))) {}

  Vector2 Place(int creature) const {
    const auto [row, column] = std::div(creature, Side);
    return (Vector2(column, row) + 0.5f) * Spacing - Border();
  }
  float Border() const { return static_cast<float>(Side) * Spacing / 2; }

  int Side;
};

/// Creatures of all four kinds on the square. Each size is timed over the same stretch of the crowd's life, from 5 s
/// on.
void WanderingCreatures(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  const Square square(count);
  const float border = square.Border();

  Sandbox sandbox;
  AddSceneTypes(Assembly::Model());
  TransformHelper::SetBorderXScale(border / SceneSize::Width());
  TransformHelper::SetBorderYScale(border / SceneSize::Height());
  std::vector<std::string> creatures;
  for (int i = 0; i < count; ++i) {
    const Vector2 place = square.Place(i);
    creatures.push_back(Format(Creature, place.x, place.y, i % 4, MoveSpeed.x, MoveSpeed.y, MoveRange.x, MoveRange.y));
  }
  const std::string scene = "[" + Join(creatures, ",") + "]";

  int framesLeft = 0;
  for (auto _ : state) {
    if (framesLeft-- == 0) {
      state.PauseTiming();
      sandbox.OpenScene(scene);
      sandbox.StepFor(Settling);
      framesLeft = FramesOfACrowd - 1;
      state.ResumeTiming();
    }
    sandbox.Step();
  }
}
BENCHMARK(WanderingCreatures)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

/// A walk like the creatures' on the physics library alone, as the floor of what a larger crowd costs: boxes of their
/// size on their square, each sent at their speed towards a random point nearby, stepped as the physics world steps
/// them and timed over the same stretch of their lives. An iteration is a step of the simulation, not a frame.
void WanderingBoxes(benchmark::State& state) {
  // As the creatures' move behaviours, their colliders and the physics world have them.
  constexpr float ArrivalDistance = 1.1f;
  constexpr float HalfSize = 0.5f;
  constexpr int VelocityIterations = 8;
  constexpr int PositionIterations = 3;
  constexpr Vector2 velocity = MoveSpeed / 100.0f;
  const auto stepsOfACrowd = static_cast<int>(FramesOfACrowd * Sandbox::FrameLength / Seconds(Clock::PhysicsStep));
  const auto count = static_cast<int>(state.range(0));
  const Square square(count);
  const float border = square.Border() - HalfSize;

  std::mt19937 random;
  const auto within = [&](float min, float max) { return std::uniform_real_distribution(min, max)(random); };
  std::unique_ptr<b2World> world;
  std::vector<b2Body*> boxes;
  std::vector<b2Vec2> targets;
  const auto step = [&] {
    for (size_t i = 0; i < boxes.size(); ++i) {
      const b2Vec2 position = boxes[i]->GetPosition();
      if ((targets[i] - position).Length() <= ArrivalDistance) {
        const float radius = within(MoveRange.x, MoveRange.y);
        targets[i] = {std::clamp(position.x + within(-radius, radius), -border, border),
                      std::clamp(position.y + within(-radius, radius), -border, border)};
      }
      b2Vec2 way = targets[i] - position;
      way.Normalize();
      boxes[i]->SetLinearVelocity({way.x * velocity.x, way.y * velocity.y});
    }
    world->Step(Clock::PhysicsStep, VelocityIterations, PositionIterations);
  };

  int stepsLeft = 0;
  for (auto _ : state) {
    if (stepsLeft-- == 0) {
      state.PauseTiming();
      world = std::make_unique<b2World>(b2Vec2_zero);
      world->SetAllowSleeping(false);
      world->SetAutoClearForces(false);
      world->SetContinuousPhysics(false);
      boxes.clear();
      targets.clear();
      b2PolygonShape box;
      box.SetAsBox(HalfSize, HalfSize);
      for (int i = 0; i < count; ++i) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.fixedRotation = true;
        const Vector2 place = square.Place(i);
        definition.position = {place.x, place.y};
        boxes.push_back(world->CreateBody(&definition));
        boxes.back()->CreateFixture(&box, 1)->SetFriction(0);
        targets.push_back(definition.position);
      }
      for (int i = 0; i < std::lround(Settling.count() / Clock::PhysicsStep); ++i) step();
      stepsLeft = stepsOfACrowd - 1;
      state.ResumeTiming();
    }
    step();
  }
}
BENCHMARK(WanderingBoxes)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ObelModel
