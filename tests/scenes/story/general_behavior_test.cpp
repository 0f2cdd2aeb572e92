/*
 * Checks how an object plays its entrance when shown and its exit when disabled. Showing it starts
 * the "In" animation and particles, while Disable plays the "Out" ones and returns a task that
 * hides the object after the given time. Without an exit there is nothing to wait for.
 */
#include "scenes/story/general_behavior.h"

#include "framework/framework_types.h"
#include "scenes/stage_test.h"

namespace ObelModel {
namespace {

class GeneralBehaviorTest : public StageTest {
 protected:
  GeneralBehaviorTest() {
    CopySampleContent();
    AddFrameworkTypes(Assembly::Model());
  }
};

TEST_F(GeneralBehaviorTest, PlaysItsEntranceEachTimeAndHidesAfterItsExitInRealTime) {
  OpenStage(R"({"name": "Card", "behaviours": [
      {"type": "GeneralBehavior", "_inAnimation": "In", "_outAnimation": "Out", "_disableTime": 500,
       "_inParticle": "Sparks", "_outParticle": "Dust"},
      {"type": "Animator", "States": [{"Name": "Idle"}, {"Name": "In"}, {"Name": "Out"}]}],
    "children": [{"name": "Sparks", "behaviours": [{"type": "ParticleEmitter"}]},
                 {"name": "Dust", "behaviours": [{"type": "ParticleEmitter"}]}]})");
  // With game time standing still, the 500 ms can only pass in real time.
  Clock::SetScale(0);
  // The second round shows the object again after its exit and expects the entrance anew, with the
  // exit's particles no longer playing.
  for (int round = 0; round < 2; ++round) {
    Find("Card")->SetActive(true);
    EXPECT_EQ(Find<Animator>("Card")->CurrentState(), "In");
    EXPECT_TRUE(Find<ParticleEmitter>("Sparks")->IsPlaying());
    EXPECT_FALSE(Find<ParticleEmitter>("Dust")->IsPlaying());

    // The task is left to run on its own, as the steps below look at the object before and after
    // its end: at 0.4 s and at 0.6 s.
    Find<GeneralBehavior>("Card")->Disable().Detach();
    StepFor(0.4s);
    EXPECT_EQ(Find<Animator>("Card")->CurrentState(), "Out");
    EXPECT_TRUE(Find<ParticleEmitter>("Dust")->IsPlaying());
    StepFor(0.2s);
    EXPECT_FALSE(IsShown("Card"));
  }
}

TEST_F(GeneralBehaviorTest, WithoutAnExitTheObjectIsHiddenWithinTheCall) {
  OpenStage(R"({"name": "Card", "behaviours": [{"type": "GeneralBehavior"}]})");
  // The task is already complete when it is returned, without a frame in between.
  EXPECT_TRUE(Find<GeneralBehavior>("Card")->Disable().IsCompleted());
  EXPECT_FALSE(IsShown("Card"));
}

}  // namespace
}  // namespace ObelModel
