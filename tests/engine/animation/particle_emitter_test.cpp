/*
 * Steps one emitter through set numbers of frames and checks how many particles live, when it
 * stops playing and where its quads lie. The fixture has already started it, so each test begins
 * with the burst out.
 */
#include "engine/animation/particle_emitter.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

class ParticleEmitterTest : public EngineTest {
 protected:
  ParticleEmitterTest() {
    OpenScene(R"([{"name": "Bubbles", "behaviours": [{"type": "ParticleEmitter", "Burst": 3, "Rate": 4, "Lifetime": 2,
      "Direction": 0, "Speed": 10, "Gravity": [0, -8], "Size": 4, "SizeOverLife": [[0, 1], [1, 0]]}]}])");
    emitter = Find<ParticleEmitter>("Bubbles");
    emitter->Play();
  }

  Ref<ParticleEmitter> emitter;
};

TEST_F(ParticleEmitterTest, ARunEmitsItsBurstAndItsRateAndPlaysUntilTheLastParticleIsGone) {
  // At 60 frames a second, frame 35 adds 0.58 * 4, so 2 whole particles, to the burst of 3; by
  // frame 125 the burst has outlived its 2 seconds and the 4 later ones remain.
  for (const auto [frames, count] : {std::pair(0, 3), {35, 5}, {60, 7}, {30, 4}}) {
    Step(frames);
    EXPECT_EQ(emitter->ParticleCount(), count);
    EXPECT_TRUE(emitter->IsPlaying());
  }
  Step(60);
  EXPECT_FALSE(emitter->IsPlaying());
}

TEST_F(ParticleEmitterTest, ALoopGoesOnUpToTheLimitUntilItIsStopped) {
  emitter->Loops = true;
  Step(65);
  // The second round has just begun with a burst of its own: 3 + 4 + 3.
  EXPECT_EQ(emitter->ParticleCount(), 10);
  emitter->Rate = 1000;
  Step(300);
  EXPECT_EQ(emitter->ParticleCount(), emitter->MaxParticles);
  emitter->Stop();
  Step(125);
  EXPECT_FALSE(emitter->IsPlaying());
}

TEST_F(ParticleEmitterTest, DrawsAParticleWhereItHasFlownAtTheSizeOfItsAge) {
  Step(60);
  DrawList list;
  list.Restart(Matrix());
  list.BeginObject(Matrix(), Color());
  emitter->Draw(list);
  ASSERT_EQ(list.Vertices().size(), 4u * emitter->ParticleCount());
  // After one second the centre is (10, -8 / 2) and the size 4 * 0.5 = 2, so corners lie 1 away.
  EXPECT_THAT(list.Vertices()[0].Position, IsNear(Vector2(9, -5)));
  EXPECT_THAT(list.Vertices()[2].Position, IsNear(Vector2(11, -3)));
}

}  // namespace
}  // namespace Engine
