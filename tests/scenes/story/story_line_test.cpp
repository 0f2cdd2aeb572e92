#include "scenes/stage_test.h"
#include "scenes/story/story_line_controller.h"
#include "scenes/story/time_machine_track.h"

namespace ObelModel {
namespace {

class StoryLineTest : public StageTest {
 protected:
  /// A story of four seconds. From the first to the third it shows a step that takes two taps.
  void Tell(const std::string& timeMachineClips) {
    OpenStage(R"(
      {"name": "Canvas", "active": false},
      {"name": "Voice", "behaviours": [{"type": "AudioSource"}]},
      {"name": "Music", "behaviours": [{"type": "AudioSource"}]},
      {"name": "Effects", "behaviours": [{"type": "AudioSource"}]},
      {"name": "Step", "behaviours": [{"type": "BoxCollider"}, {"type": "StoryInterrupter", "_actionCount": 2},
        {"type": "StoryButtonScaleBehaviour", "_onClick": [[".:StoryInterrupter", "OnOperateSucess"]]}]},
      {"name": "Ending"},
      {"name": "Story", "behaviours": [
        {"type": "StoryLineController", "_canvasRoot": "Canvas",
         "_voiceover": "Voice", "_background": "Music", "_effect": "Effects"},
        {"type": "Director", "Tracks": [
          {"type": "ActivationTrack", "Target": "Step", "Clips": [[1, 2]]},
          {"type": "ActivationTrack", "Target": "Ending", "Clips": [[3, 1]]},
          {"type": "TimeMachineTrack", "Clips": [)" +
              timeMachineClips + "]}]}]}");
    story = Find<StoryLineController>("Story");
    director = Find<Director>("Story");
    story->Init(onFinish, false, true, true);
  }

  static std::vector<bool> EnabledSources() {
    std::vector<bool> enabled;
    for (const char* name : {"Voice", "Music", "Effects"}) enabled.push_back(Find<AudioSource>(name)->IsEnabled());
    return enabled;
  }

  Ref<StoryLineController> story;
  Ref<Director> director;
  int finishes = 0;
  const StoryLineController::FinishListener onFinish = [this](const Ref<Director>&) { ++finishes; };
};

TEST_F(StoryLineTest, RepeatsAStretchUntilItsStepIsDoneAndThenGoesOn) {
  for (const std::string jump :
       {R"("TMAction": "JumpToTime", "TimeToJumpTo": 1.5)", R"("TMAction": "JumpToMarker", "MarkerToJumpTo": "ask")"}) {
    Tell(R"({"Start": 1.5, "MarkerLabel": "ask"}, {"Start": 0, "MarkerLabel": "ask"},
            {"Start": 2.5, "Condition": "UserGuideFinish", "Interrupter": "Step", )" +
         jump + "}");
    StepFor(2s);
    for (int tap = 0; tap < 2; ++tap) {
      for (int frame = 0; frame < 300; ++frame, Step()) {
        ASSERT_THAT(director->Time(), testing::AllOf(testing::Ge(1.5), testing::Lt(2.5))) << jump;
      }
      Player.Tap("Step");
    }
    StepUntil([] { return IsShown("Ending"); });
    EXPECT_FALSE(IsShown("Step"));
    EXPECT_EQ(finishes, 0);
    StepFor(1.1s);
    EXPECT_EQ(std::exchange(finishes, 0), 1);
  }
}

TEST_F(StoryLineTest, ClipsWhoseConditionFailsOrWhoseMarkerIsMissingLetTheStoryPass) {
  Tell(R"({"Start": 0.5, "TMAction": "JumpToTime", "TimeToJumpTo": 0.25, "Condition": "Never"},
          {"Start": 1, "TMAction": "Pause", "Condition": "UserGuideFinish"},
          {"Start": 2, "TMAction": "JumpToMarker", "MarkerToJumpTo": "lost"}, {"MarkerLabel": "top"})");
  StepFor(4.1s);
  EXPECT_EQ(finishes, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lost")));

  std::vector<std::string> names;
  for (const auto& clip : director->Tracks[2]->AllClips()) names.push_back(clip->DisplayName);
  EXPECT_THAT(names, ElementsAre("↩ 0.25", "||", "↩\uFE0E  lost", "● top"));
}

TEST_F(StoryLineTest, WithoutADirectorJumpsAndPausesDoNothing) {
  Tell(R"({"Start": 1, "TMAction": "JumpToTime", "TimeToJumpTo": 3}, {"Start": 1, "TMAction": "Pause"})");
  Playback(director->Tracks, nullptr).Evaluate({.Time = 1});
  EXPECT_EQ(director->Time(), 0);
  EXPECT_EQ(director->State(), DirectorState::Playing);
}

TEST_F(StoryLineTest, ThePlayerResumesOwnPausesButNotTheTimelinesWhichHappensOnce) {
  Tell(R"({"Start": 1, "Duration": 1, "TMAction": "Pause"})");
  story->Pause();
  StepFor(2s);
  EXPECT_EQ(director->Time(), 0);
  EXPECT_FALSE(IsShown("Canvas"));

  story->Play();
  StepFor(2s);
  EXPECT_TRUE(IsShown("Canvas"));
  story->Play();
  StepFor(2s);
  EXPECT_NEAR(director->Time(), 1, 0.02);
  EXPECT_THAT(TakeInfos(), ElementsAre("Current paused by timeline system, player can't play for now."));

  director->Play();
  StepFor(3.1s);
  EXPECT_EQ(finishes, 1);
}

TEST_F(StoryLineTest, SkippingEscapesEvenALoopAtTheVeryEnd) {
  Tell(R"({"Start": 4, "TMAction": "JumpToTime", "TimeToJumpTo": 3})");
  story->Init(onFinish, true, true, true);
  story->Init(onFinish, true, true, true);
  story->ClearFinishListener(onFinish);
  StepFor(10s);
  EXPECT_EQ(finishes, 0);
  story->Skip();
  Step();
  EXPECT_EQ(finishes, 2);
}

TEST_F(StoryLineTest, PlayAudioEnablesEverySourceWhateverTheSwitchesWere) {
  Tell("");
  EXPECT_THAT(EnabledSources(), ElementsAre(false, true, true));
  story->PauseAudio();
  EXPECT_THAT(EnabledSources(), ElementsAre(false, false, false));
  EXPECT_EQ(director->State(), DirectorState::Playing);
  story->PlayAudio();
  EXPECT_THAT(EnabledSources(), ElementsAre(true, true, true));
}

}  // namespace
}  // namespace ObelModel
