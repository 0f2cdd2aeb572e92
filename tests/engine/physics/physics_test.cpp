/*
 * Moves boxes through the engine's physics and checks where they stop, then checks the physics
 * library's timer on its own. The scene has a crab, a moving body with a box one unit wide, and a
 * rock, a lone box two units wide at x = 3. The rock's near face is therefore at 2, and a crab
 * walking right stops with its centre at 1.5. Moves are only requests that a later physics step
 * carries out, so the tests walk or step before they read a position.
 */
#include <box2d/box2d.h>
#include <cstdlib>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() {
    OpenScene(R"([
      {"name": "Crab", "position": [0, 0, 3], "behaviours": [{"type": "BoxCollider"}, {"type": "RigidBody"}]},
      {"name": "Rock", "position": [3, 0], "scale": 2, "behaviours": [{"type": "BoxCollider"}]}])");
    crab = Find<RigidBody>("Crab");
    rock = Find<BoxCollider>("Rock");
  }

  void Walk(float stride, int steps) { Walk(crab, stride, steps); }

  // Asks for one stride at a time, measured from where the body really is, so a blocked body does
  // not build up distance.
  void Walk(const Ref<RigidBody>& body, float stride, int steps) {
    for (int i = 0; i < steps; ++i) {
      body->MoveTo(body->Position() + Vector2(stride, 0));
      // Physics steps are counted at 50 a second. Frames run until that count changes, because a
      // second request made before the step would replace the first.
      for (const auto step = std::floor(Clock::Time() * 50); std::floor(Clock::Time() * 50) == step;) Step();
    }
  }

  Ref<RigidBody> AnotherCrab(Vector3 position) {
    const Ref<SceneObject> other = crab->Owner().Instantiate();
    other->SetPosition(position);
    return *other->GetBehaviour<RigidBody>();
  }

  Ref<RigidBody> crab;
  Ref<BoxCollider> rock;
};

TEST_F(PhysicsTest, ABoxFollowsItsObjectsTransform) {
  rock->Size = {2, 1};
  rock->Offset = {1, 0};
  rock->Owner().SetLocalRotation({0, 0, 90});
  // Scale 2 makes the box 4 by 2 and its offset 2. The quarter turn stands it upright and points
  // the offset up, so it covers x from 2 to 4 and y from 0 to 4.
  EXPECT_TRUE(rock->Contains({3.9f, 3.9f}));
  EXPECT_FALSE(rock->Contains({4.1f, 2}));
  EXPECT_FALSE(rock->Contains({3, -0.1f}));

  // Without any scale the box has no area, and does not contain even the point it has shrunk to.
  rock->Owner().SetLocalScale({});
  EXPECT_FALSE(rock->Contains({3, 0}));
}

TEST_F(PhysicsTest, ABodyMakesEvenTinyMovesAndKeepsNoMomentum) {
  // A hundred moves of 0.00002 add up to 0.002, which would be lost if moves that small were
  // dropped.
  Walk(0.00002f, 100);
  EXPECT_NEAR(crab->Position().x, 0.002f, 1e-4f);
  Walk(0.5f, 1);
  // Thirty frames without a request would show any speed left over from the last move. The z of 3
  // must survive too, though physics works in two dimensions.
  Step(30);
  EXPECT_THAT(crab->Owner().Position(), IsNear(Vector3(0.502f, 0, 3)));
}

TEST_F(PhysicsTest, AnObstacleStopsABodyUntilItIsDisabledOrATrigger) {
  Walk(0.1f, 40);
  EXPECT_NEAR(crab->Position().x, 1.5f, 0.03f);

  rock->SetEnabled(false);
  EXPECT_EQ(BoxCollider::Running().size(), 1u);
  Walk(0.1f, 40);
  // The 40 strides cover 4 units, and from 1.5 that leads to 5.5, straight through the disabled
  // rock.
  EXPECT_NEAR(crab->Position().x, 5.5f, 0.15f);

  rock->SetEnabled(true);
  rock->IsTrigger = true;
  crab->Owner().SetPosition({});
  Walk(0.1f, 40);
  EXPECT_NEAR(crab->Position().x, 4, 0.15f);
}

TEST_F(PhysicsTest, ABodyThatLeapsPastAnObstacleInOneStepStopsAtIt) {
  // One stride of 10 ends far beyond the rock's far face at 4, so testing for overlap at the end
  // of the step alone would miss it.
  Walk(10, 1);
  EXPECT_NEAR(crab->Position().x, 1.5f, 0.03f);
}

TEST_F(PhysicsTest, BodiesThatOverlapPushEachOtherApart) {
  const Ref<SceneObject> other = crab->Owner().Instantiate();
  other->SetPosition({-0.2f, 0, 0});
  Step(60);
  // The centres start 0.2 apart and must be 1 apart, so each body gives way by 0.4.
  EXPECT_NEAR(crab->Position().x, 0.4f, 0.03f);
  EXPECT_NEAR(other->Position().x, -0.6f, 0.03f);
}

TEST_F(PhysicsTest, ABodysBoxChangesWithItsObjectFromTheNextStep) {
  const Ref<BoxCollider> box = Find<BoxCollider>("Crab");
  const Ref<SceneObject> holder = SceneObject::Create("Holder");
  holder->SetLocalScale({2, 2, 1});
  const struct {
    const char* change;
    std::function<void()> make;
    float stop;
  } cases[] = {
      {"none", [] {}, 1.5f},
      {"scale", [&] { crab->Owner().SetLocalScale({2, 2, 1}); }, 1},
      {"size", [&] { box->Size = {3, 1}; }, 0.5f},
      {"turn", [&] { box->Size = {3, 1}, crab->Owner().SetLocalRotation({0, 0, 90}); }, 1.5f},
      {"parent's scale", [&] { crab->Owner().SetParent(holder, Keep::Local); }, 1},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.change);
    crab->Owner().SetParent({}, Keep::Local);
    crab->Owner().SetLocalScale({1, 1, 1});
    crab->Owner().SetLocalRotation({});
    crab->Owner().SetPosition({});
    box->Size = {1, 1};
    // Physics takes in the plain box first, so the change that follows has to replace one already
    // in use.
    Step(2);
    each.make();
    Walk(0.1f, 40);
    EXPECT_NEAR(crab->Position().x, each.stop, 0.03f);
  }
}

TEST_F(PhysicsTest, EachBodyMakesItsOwnMoveWhenAnotherStopsAndStartsRunning) {
  const Ref<RigidBody> other = AnotherCrab({0, 5, 0});
  Step(2);
  other->MoveTo({0.5f, 5});
  crab->MoveTo({-0.5f, 0});
  // The crab's request is still waiting when it is disabled. It must neither move the crab now nor
  // end up with the other body.
  crab->SetEnabled(false);
  Step(2);
  EXPECT_THAT(other->Position(), IsNear(Vector2(0.5f, 5)));
  EXPECT_THAT(crab->Position(), IsNear(Vector2()));

  // The move that it asked for before it stopped.
  crab->SetEnabled(true);
  other->MoveTo({1, 5});
  Step(2);
  EXPECT_THAT(crab->Position(), IsNear(Vector2(-0.5f, 0)));
  EXPECT_THAT(other->Position(), IsNear(Vector2(1, 5)));
}

TEST_F(PhysicsTest, ABoxStaysAsAnObstacleWhileItsBodyIsDisabledAndGoesWithItAgainAfter) {
  const Ref<RigidBody> other = AnotherCrab({-3, 0, 0});
  crab->SetEnabled(false);
  Walk(other, 0.1f, 40);
  // The disabled crab's box still reaches to -0.5, so the other body's centre stops half a unit
  // before that.
  EXPECT_NEAR(other->Position().x, -1, 0.03f);
  EXPECT_THAT(crab->Position(), IsNear(Vector2()));

  crab->SetEnabled(true);
  Walk(0.1f, 40);
  // If the box had stayed behind, nothing would stop the body at the rock and it would reach 4.
  EXPECT_NEAR(crab->Position().x, 1.5f, 0.03f);
}

TEST(PhysicsLibrary, StepsWithoutReadingTheClock) {
  // A thousand lone bodies are a thousand islands, whose step the library's own timer would find to take well over a
  // microsecond; its profile stays empty only while the library calls the physics world's timer.
  b2World world(b2Vec2_zero);
  b2PolygonShape box;
  box.SetAsBox(0.5f, 0.5f);
  for (int i = 0; i < 1000; ++i) {
    const auto [row, column] = std::div(i, 40);
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    // The boxes are one wide, stand two apart and share one velocity, so no two of them touch and
    // join into an island.
    definition.position.Set(static_cast<float>(column) * 2, static_cast<float>(row) * 2);
    definition.linearVelocity.Set(1, 0);
    world.CreateBody(&definition)->CreateFixture(&box, 1);
  }
  world.Step(0.02f, 8, 3);
  EXPECT_EQ(world.GetProfile().step, 0);
  EXPECT_EQ(world.GetProfile().solveInit, 0);
}

}  // namespace
}  // namespace Engine
