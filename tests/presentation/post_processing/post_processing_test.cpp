/*
 * Checks the ways of driving a full-screen effect: a trigger that tweens it, direct calls to the
 * manager and a timeline track. They all act on the same effect weight, so the tests also cover
 * which one wins and when the weight returns to 0.
 */
#include "engine/graphics/effect_volume.h"
#include "engine/timeline/director.h"
#include "presentation/post_processing/post_processing_trigger.h"
#include "presentation/presentation_test.h"

namespace ObelModel {
namespace {

using PostProcessingTest = PresentationTest;

TEST_F(PostProcessingTest, ATriggerTweensItsEffectUntilSomethingElseSetsIt) {
  const auto trigger = SceneObject::Create("Trigger")->AddBehaviour<PostProcessingTrigger>();
  StepFor(750ms);
  EXPECT_NEAR(Blur(), 0.5f, 0.02f);

  // A value set from elsewhere ends the running tween, so it is still in place five frames later.
  PostProcessingManager::SetEffect(PostProcessingType::Bokeh, 0.2f);
  Step(5);
  EXPECT_EQ(Blur(), 0.2f);
  trigger->SetEnabled(false);
  EXPECT_EQ(Blur(), 0);
}

TEST_F(PostProcessingTest, TheNextScenesManagerRegistersItsOwnVolumes) {
  OpenScene(R"([{"name": "Effects", "behaviours": [{"type": "PostProcessingManager"}], "children": [
    {"name": "Bokeh", "behaviours": [{"type": "EffectVolume", "Weight": 0.7}]}]}])");
  EXPECT_THAT(TakeErrors(), ElementsAre("Staturation effect doesn't exist!"));
  // Registering a volume clears the weight of 0.7 it was saved with.
  EXPECT_EQ(Find<EffectVolume>("Bokeh")->Weight, 0);

  PostProcessingManager::SetEffect(PostProcessingType::Bokeh, 1);
  PostProcessingManager::SetEffect(PostProcessingType::Staturation, 1);
  EXPECT_EQ(Find<EffectVolume>("Bokeh")->Weight, 1);
  EXPECT_EQ(PostProcessingManager::GetEffect(PostProcessingType::Staturation), 0);
}

TEST_F(PostProcessingTest, ATrackSnapsAtTheEndsHoldsInGapsAndResetsWhenItStops) {
  WriteContent("film.json", R"({"name": "Film", "behaviours": [{"type": "Director", "Tracks": [
    {"type": "PostProcessingTrack", "Clips": [
      {"Start": 0, "Duration": 1, "template": {"Type": "Bokeh"}}, {"Start": 2, "Duration": 1}]}]}]})");
  const auto director = Content::Load<SceneObject>("film.json")->Instantiate()->GetBehaviour<Director>();
  director->Play();
  // Playing and pausing at once leaves the director active while its time moves only through
  // SetTime.
  director->Pause();
  EXPECT_EQ(director->Tracks[0]->AllClips()[0]->DisplayName, "Bokeh:0-1");

  // The clips cover 0 to 1 and 2 to 3. Times within a frame or so of an end snap to 0 or 1. The
  // order matters, as 1.5 lies in the gap and keeps the 0.5 set by the sample before it.
  const std::pair<double, float> weights[] = {{0.015, 0}, {0.985, 1}, {0.5, 0.5f}, {1.5, 0.5f}, {2.5, 0.5f}};
  for (const auto& [time, weight] : weights) {
    director->SetTime(time);
    Step();
    EXPECT_EQ(Blur(), weight) << time;
  }
  director->Stop();
  EXPECT_EQ(Blur(), 0);
}

}  // namespace
}  // namespace ObelModel
