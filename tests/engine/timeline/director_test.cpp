/*
 * Plays a small timeline frame by frame and checks what its tracks do to the scene. The fixture
 * opens a scene from JSON whose director starts at once, and counts how often it reports its end.
 * A probe track records clip weights and runs a callback during evaluation, which lets a test
 * pause, stop or fail in the middle of a frame.
 */
#include "engine/timeline/director.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

/// Notes the weights of its clips in each frame.
class ProbeTrack : public TrackOf<TimelineClip> {
 public:
  std::vector<float> Weights;
  std::function<void()> OnClip = [] {};

  std::unique_ptr<TimelineMixer> CreateMixer() override {
    struct Mixer : TimelineMixer {
      ProbeTrack* Track;

      void ProcessFrame(const TimelineFrame&) override {
        for (const MixerInput& input : Inputs) {
          // An input with weight 0 is not playing, so it leaves no note and does not trigger the
          // callback.
          if (input.Weight == 0) continue;
          // Noted before the callback, which can therefore tell the first clip from the second by
          // the size of Weights.
          Track->Weights.push_back(input.Weight);
          Track->OnClip();
        }
      }
    };
    auto mixer = std::make_unique<Mixer>();
    // A plain pointer, so the track has to outlive its mixer.
    mixer->Track = this;
    return mixer;
  }
};

class Bell : public Behaviour {
 public:
  int Rings = 0;

  static void Describe(TypeBuilder<Bell>& type) {
    type.Base<Behaviour>().Method("Ring", [](Bell& self) { ++self.Rings; });
  }
};

class DirectorTest : public EngineTest {
 protected:
  DirectorTest() {
    Assembly::Model().Add<ProbeTrack>();
    // The activation clip runs from 1 to 2 seconds. The two animation clips overlap from 2 to 3
    // seconds, where the first fades out as the second fades in; the second moves only x, so y
    // stays 1.
    OpenScene(R"([{"name": "Story", "children": [{"name": "Fish"}, {"name": "Hint"}], "behaviours": [
      {"type": "Director", "PlaysOnEnable": true, "Tracks": [
        {"type": "ProbeTrack", "Clips": [[0.505], [0.506, 0.001]]},
        {"type": "ActivationTrack", "Target": "Hint", "Clips": [[1, 1]]},
        {"type": "AnimationTrack", "Target": "Fish", "Clips": [
          {"Start": 1, "FadeOut": 1, "Clip": {"Channels": [[".", "LocalPosition", [[0, [2, 1]], [2, [6, 1]]]]]}},
          {"Start": 2, "FadeIn": 1, "Clip": {"Channels": [[".", "LocalPosition.x", [[0, 10], [2, 10]]]]}}]}]}]}])");
    director = Find<Director>("Story");
    // The cast is unchecked and relies on ProbeTrack being first in the JSON above.
    probe = std::static_pointer_cast<ProbeTrack>(director->Tracks[0]);
    director->Stopped.Add([this](const Ref<Director>&) { ++stops; });
  }

  Ref<Director> director;
  std::shared_ptr<ProbeTrack> probe;
  int stops = 0;
};

TEST_F(DirectorTest, PlaysItsTracksToTheEndAndSaysSoOnce) {
  // The steps add up to 31, 91, 136 and 226 frames, or 0.5, 1.5, 2.25 and 3.75 seconds, as the
  // first frame shows time 0. At 2.25 the first clip has reached 2 + 4 * 1.25 / 2 = 4.5 and the
  // second is a quarter faded in, hence 0.75 * 4.5 + 0.25 * 10.
  const struct {
    int Frames;
    bool IsHintOn;
    float FishX;
  } cases[] = {{31, false, 2}, {60, true, 3}, {45, false, 0.75f * 4.5f + 0.25f * 10}, {90, false, 10}};
  for (const auto& [frames, isHintOn, fishX] : cases) {
    Step(frames);
    EXPECT_EQ(Find("Hint")->IsActiveSelf(), isHintOn) << director->Time();
    EXPECT_THAT(Find("Fish")->LocalPosition(), IsNear(Vector3(fishX, 1, 0))) << director->Time();
  }
  EXPECT_EQ(stops, 0);
  Step(60);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(director->State(), DirectorState::Stopped);
}

TEST_F(DirectorTest, SeesClipsThatAreShorterThanAFrameAndHaltsAtThem) {
  // Both probe clips begin between two frames, at 0.5 and about 0.517 seconds. Pausing in the
  // callback has to leave the time at the exact start of the clip, and Play must then go on to the
  // next one without repeating the first.
  probe->OnClip = [this] { director->Pause(); };
  Step(60);
  EXPECT_EQ(director->Time(), 0.505);
  director->Play();
  Step(60);
  EXPECT_EQ(director->Time(), 0.506);
  EXPECT_THAT(probe->Weights, ElementsAre(1, 1));
}

TEST_F(DirectorTest, AJumpShowsItsTimeAndAJumpToTheEndFinishesEvenDuringAPause) {
  Step();
  director->Pause();
  // The new time has to be shown although the director is paused.
  director->SetTime(1.5);
  Step(10);
  EXPECT_TRUE(Find("Hint")->IsActiveSelf());

  director->SetTime(director->Duration());
  Step();
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(Find("Hint")->IsActiveSelf());
  EXPECT_EQ(Find("Fish")->LocalPosition(), Vector3(10, 1, 0));
  // The jump passed over both probe clips, and skipped clips are not played.
  EXPECT_THAT(probe->Weights, IsEmpty());
}

TEST_F(DirectorTest, AnAnimationRaisesEachEventOnceThoseAtItsEndsToo) {
  Assembly::Model().Add<Bell>();
  // The events fall at 0.1, 0.5 and 1.0 seconds of the timeline, the first at the very start of
  // the clip and the last at its end. Stepping on to 2 seconds would reveal an event raised twice.
  OpenScene(
      R"([{"name": "Story", "behaviours": [{"type": "Bell"}, {"type": "Director", "PlaysOnEnable": true, "Tracks": [
    {"type": "AnimationTrack", "Target": ".", "Clips": [
      {"Start": 0.1, "Clip": {"Events": [[0, "Ring"], [0.4, "Ring"], [0.9, "Ring"]]}}]}]}]}])");
  StepFor(2s);
  EXPECT_EQ(Find<Bell>("Story")->Rings, 3);
}

TEST_F(DirectorTest, ATrackMayFailOrStopTheDirectorInMidFrame) {
  // The first clip throws, which is logged and does not keep the director from reaching the
  // second. That one calls Stop, which reports the end once and resets the time to 0.
  probe->OnClip = [this] {
    if (probe->Weights.size() == 1) throw Error("Broken track");
    director->Stop();
  };
  Step(60);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken track")));
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(director->Time(), 0);
}

TEST_F(DirectorTest, ACopyPlaysOnItsOwnObjectsAndADestroyedOneReportsNoEnd) {
  // The copy has to animate its own Fish, not the one of the original, which is destroyed before
  // the first step. At 1.5 seconds x is 2 + 4 * 0.5 / 2 = 3.
  const Ref<SceneObject> copy = director->Owner().Instantiate();
  director->Owner().Destroy();
  Step(91);
  EXPECT_THAT(copy->FindChild("Fish")->LocalPosition(), IsNear(Vector3(3, 1, 0)));
  EXPECT_EQ(stops, 0);
}

}  // namespace
}  // namespace Engine
