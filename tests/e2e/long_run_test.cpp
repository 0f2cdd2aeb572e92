#include <cstdlib>
#include <set>

#include "e2e/game_test.h"
#include "e2e/random_player.h"
#include "engine/core/frame_loop.h"
#include "engine/device/input.h"
#include "engine/graphics/display.h"
#include "engine/graphics/texture.h"
#include "engine/timeline/director.h"
#include "engine/ui/pointer/hit_test.h"
#include "presentation/scene_loading/scene_load_component.h"
#include "scenes/story/story_interrupter.h"

namespace ObelModel {
namespace {

SceneName CurrentScreen() { return SceneLoadComponent::Instance()->CurrentScene; }

class RandomPlayTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    PassTutorial();
  }

  /// `screen` is opened first, and again whenever the child has left it.
  void PlayOn(SceneName screen, int frames) {
    for (const int64_t end = Clock::FrameCount() + frames; Clock::FrameCount() < end;) {
      if (CurrentScreen() != screen) Open(screen);
      Act();
    }
  }

  void Roam(int frames) {
    _child.IsRestless = true;
    for (const int64_t end = Clock::FrameCount() + frames; Clock::FrameCount() < end;) Act();
    _child.IsRestless = false;
  }

  /// Throws when the game has got into a state from which no button leads home.
  void Open(SceneName screen) {
    StepFor(0.5s);
    for (int tries = 0; CurrentScreen() != SceneName::Home; ++tries) {
      if (tries == 100) throw InvalidOperationError("There is no way home.");
      _child.TryToLeave();
      StepFor(0.6s);
    }
    Visit(screen);
  }

  /// Chance alone would never get past the story's harder steps.
  static void SkipStoryStep() {
    for (const auto& step : Find("Story")->GetBehavioursInChildren<StoryInterrupter>()) {
      if (step->IsRunning()) Find<Director>("Story")->SetTime(Find<Director>("Story")->Time() + 1);
    }
  }

 private:
  static unsigned Seed() {
    const char* chosen = std::getenv("OBEL_TEST_SEED");
    return chosen ? std::stoul(chosen) : 1;
  }

  void Act() {
    _child.Act();
    if (Clock::FrameCount() >= _nextDrawing) {
      _nextDrawing = Clock::FrameCount() + 500;
      Display::ReadPixels();
    }
  }

  RandomPlayer _child{*this, Seed()};
  int64_t _nextDrawing = 0;
};

TEST_F(RandomPlayTest, TwentyThousandFramesCauseNoErrorAndNoDeadEnd) {
  std::set<std::string> pressed;  // The names of the objects that a finger has pressed, and of all above them.
  const Subscription watch = FrameLoop::Subscribe(FramePhase::Input, [&pressed] {
    for (const PointerInput& input : Input::Events()) {
      if (input.Action != PointerAction::Down) continue;
      for (auto hit = HitTest(input.Position).Object; hit; hit = hit->Parent()) pressed.insert(hit->Name());
    }
  });

  const auto hasBeenEverywhere = testing::IsSupersetOf({"Menu", "Question", "Match", "Scratch", "Hide", "Hunt",
                                                        "Creatures", "Targets", "Tray", "Extinct", "Slot", "Finish"});

  // The launch waits for other threads, so a seed does not fix every frame and one pass may miss a place.
  for (int pass = 0; pass < 4 && !testing::Value(pressed, hasBeenEverywhere); ++pass) {
    for (int stretch = 0; stretch < 10; ++stretch) {
      PlayOn(SceneName::Story, 600);
      if (CurrentScreen() == SceneName::Story) SkipStoryStep();
    }
    for (const SceneName screen : {SceneName::Evolve, SceneName::Extinction, SceneName::PK}) PlayOn(screen, 3'000);
    Roam(5'000);
    Open(SceneName::Story);
  }
  EXPECT_THAT(pressed, hasBeenEverywhere);
}

using RoundTripTest = GameTest;

TEST_F(RoundTripTest, GoingRoundAllScreensLeavesNoObjectOrTextureBehind) {
  PassTutorial();
  const auto goRound = [this] {
    for (const SceneName screen : {SceneName::Story, SceneName::Evolve, SceneName::Extinction, SceneName::PK}) {
      Visit(screen);
      GoHome();
    }
    return std::pair(World::Get().ObjectCount(), Texture::LiveCount());
  };

  const auto afterFirst = goRound();
  for (int round = 2; round <= 50; ++round) ASSERT_EQ(goRound(), afterFirst) << "in round " << round;
}

}  // namespace
}  // namespace ObelModel
