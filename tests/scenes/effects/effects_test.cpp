/*
 * Checks the small effects that start by themselves or on a call: tweens, fades, bursts of sprites
 * and texts, particles and sounds. Each test gives "Thing" the behaviours in question, next to a
 * few objects they refer to by name, lets time run and compares the result with a point on the
 * tween. Much of it is about what hiding and showing does, because some effects stop, some go on
 * unseen and some start over.
 */
#include "scenes/effects/burst_evolve_behaviour.h"
#include "scenes/effects/burst_text_component.h"
#include "scenes/effects/effect_players.h"
#include "scenes/effects/fades.h"
#include "scenes/effects/looping_tweens.h"
#include "scenes/scene_types.h"
#include "support/engine_test.h"

namespace ObelModel {
namespace {

class EffectsTest : public EngineTest {
 protected:
  EffectsTest() { AddSceneTypes(Assembly::Model()); }

  /// The object "Thing" with the given behaviours, beside some that they can refer to.
  void Open(const std::string& behaviours) {
    // The positions make midpoints easy to tell apart: from A to "End" it is (3, 1), from B to
    // "End" (4, 1).
    OpenScene(R"([
      {"name": "A", "position": [2, 0], "behaviours": [{"type": "SpriteRenderer", "Tint": "#FF0000"}]},
      {"name": "B", "position": [4, 0], "behaviours": [{"type": "SpriteRenderer"}]},
      {"name": "End", "position": [4, 2], "rect": {}},
      {"name": "First", "behaviours": [{"type": "Label"}]},
      {"name": "Second", "behaviours": [{"type": "Label"}]},
      {"name": "Thing", "behaviours": [)" +
              behaviours + "]}]");
    thing = Find("Thing");
  }

  Ref<SceneObject> thing;
};

TEST_F(EffectsTest, HidingStopsARotationButNotAScaleAndShowingRestartsBoth) {
  Open(R"({"type": "ActiveRotationBehavior", "_from": [0, 0, 10], "_to": [0, 0, 50], "_duration": 1, "_ease": "Linear"},
          {"type": "ActiveScaleBehavior", "Duration": 2})");
  StepFor(0.5s);
  thing->SetActive(false);
  StepFor(0.5s);
  // The rotation stands where it was after half a second, 10 + 40 / 2. The scale has run on for
  // the whole second, 1 of 2.
  EXPECT_THAT(thing->Rotation(), IsNear(Vector3(0, 0, 30)));
  EXPECT_THAT(thing->LocalScale(), IsNear(Vector3(0.5f)));

  thing->SetActive(true);
  StepFor(1.5s);
  EXPECT_THAT(thing->Rotation(), IsNear(Vector3(0, 0, 50)));
  // 1.5 s of 2 since showing. A scale that had not started over would be at 1 by now.
  EXPECT_THAT(thing->LocalScale(), IsNear(Vector3(0.75f)));
}

TEST_F(EffectsTest, AMoveStartsFromTheFirstPointThatIsOnAndHidesWithoutOne) {
  Open(R"({"type": "MoveToMutiBehavior", "_startPos": ["A", "B"], "_endPos": "End"})");
  StepFor(3s);
  // The object is halfway after 3 s, just as it is 1 s after MoveNext below, so the move repeats
  // instead of resting at its end.
  EXPECT_THAT(thing->Position(), IsNear(Vector3(3, 1, 0)));

  Find("A")->SetActive(false);
  thing->GetBehaviour<MoveToMutiBehavior>()->MoveNext();
  StepFor(1s);
  EXPECT_THAT(thing->Position(), IsNear(Vector3(4, 1, 0)));

  Find("B")->SetActive(false);
  thing->GetBehaviour<MoveToMutiBehavior>()->MoveNext();
  // With neither start point switched on there is nowhere to begin, and the object hides itself.
  EXPECT_FALSE(thing->IsActiveSelf());
}

TEST_F(EffectsTest, APatrolGoesOnBetweenItsWaypoints) {
  Open(R"({"type": "WaypointPatrolBehavior", "_wayPoints": ["A", "B"], "_duration": 0.1})");
  StepFor(2s);
  for (const char* waypoint : {"A", "B", "A"}) {
    // The comparison is exact, so the patrol has to stand precisely on each waypoint for at least
    // one frame.
    StepUntil([&] { return thing->Position() == Find(waypoint)->Position(); });
  }
}

TEST_F(EffectsTest, FadesStartFromTheirFarEndAndReplaceEachOther) {
  Open(
      R"({"type": "EffectVolume"}, {"type": "TweenPostProcessingBehavior", "_volume": ".", "_time": 1, "_ease": "Linear"},
          {"type": "TweenSpriteRenderersAlpha", "SRs": ["A", "B"], "To": 1})");
  // The far end is set as soon as the scene is open, before any call. It replaces the whole tint,
  // as the red that the scene gives A is gone.
  EXPECT_EQ(Find<SpriteRenderer>("A")->Tint(), Color().WithAlpha(0));

  thing->GetBehaviour<TweenSpriteRenderersAlpha>()->TweenAlpha();
  thing->GetBehaviour<TweenPostProcessingBehavior>()->TweenActive();
  // The second call takes over from the first and starts at its own far end, 1, so after a quarter
  // of a second the weight is 0.75. Hiding the object stops neither fade.
  thing->GetBehaviour<TweenPostProcessingBehavior>()->TweenInActive();
  thing->SetActive(false);
  StepFor(0.25s);
  EXPECT_NEAR(thing->GetBehaviour<EffectVolume>()->Weight, 0.75f, 1e-3f);
  EXPECT_NEAR(Find<SpriteRenderer>("B")->Tint().a, 0.25f, 1e-3f);
}

TEST_F(EffectsTest, AMaterialValueGoesOnFromWhereItWasHidden) {
  Open(R"({"type": "SpriteRenderer", "Material": {"type": "Material", "Floats": {"Glow": 9}}},
          {"type": "TweenSpriteRendererMaterial", "SR": ".", "ValueName": "Glow"},
          {"type": "TweenSpriteRendererMaterial", "SR": "A", "ValueName": "Shine"})");
  StepFor(0.5s);
  thing->SetActive(false);
  StepFor(0.5s);
  thing->SetActive(true);
  StepFor(0.5s);
  // Showing starts a new run of one second from the 0.5 reached before: 0.5 + 0.5 / 2 = 0.75.
  // Starting over would give 0.5 and resuming the old run 1. The material's own 9 plays no part.
  EXPECT_NEAR(thing->GetBehaviour<SpriteRenderer>()->SharedMaterial->GetFloat("Glow"), 0.75f, 1e-3f);
  // The missing property is reported once for each time the object is shown.
  EXPECT_EQ(TakeErrors(), std::vector<std::string>(2, "Material doesn't have this property! Shine"));
}

TEST_F(EffectsTest, BurstsFollowTheirCurveAndTakeOverTheOldestSprite) {
  WriteContent("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"></svg>)");
  // At speed 2 a flight of at least 4 units lasts 2 s or more, so no sprite is free again within
  // the 1.4 s of this test.
  Open(R"({"type": "BurstEvolveBehaviour", "SRs": ["A", "B"], "Sprites": ["dot.svg"], "BurstSpeed": 0.09,
           "BurstCurve": [[0, 0.49]], "MoveSpeed": [2, 2], "MinMoveDistance": 4, "MoveEase": "Linear"})");
  const auto isFlying = [](const char* name) { return Find<SpriteRenderer>(name)->GetSprite() != nullptr; };
  StepFor(0.55s);
  EXPECT_TRUE(isFlying("A") && !isFlying("B"));
  StepFor(0.85s);
  // Thing is at the origin, so the distance tells the time in flight: B has flown 0.8 s, A only
  // 0.3 s. A was therefore launched a second time, ahead of finishing its first flight.
  EXPECT_NEAR(glm::length(Find("A")->Position()), 0.6f, 0.05f);
  EXPECT_NEAR(glm::length(Find("B")->Position()), 1.6f, 0.05f);
}

TEST_F(EffectsTest, TextsWaitForTheIntervalAndForAFreeLabel) {
  Open(R"({"type": "BurstTextComponent", "_displays": ["First", "Second"], "_startPosition": "End", "_endY": 50,
           "_jumpDuration": 1, "_fadeDelayPercent": 0.5, "_interval": 0.2})");
  const auto texts = [] { return Find<Label>("First")->Text() + Find<Label>("Second")->Text(); };
  const auto burst = thing->GetBehaviour<BurstTextComponent>();
  burst->SetDisplay(std::vector<std::string>{"a", "b"}, {1, 0, 0});
  Step();
  EXPECT_EQ(texts(), "a");

  burst->SetDisplay("c", {0, 0, 1});
  StepFor(0.4s);
  // "b" was queued with red, but the colour of the latest call is the one that shows.
  EXPECT_EQ(Find<Label>("Second")->Tint(), (Color{0, 0, 1}));
  StepFor(0.5s);
  EXPECT_EQ(texts(), "ab");
  StepFor(0.4s);
  // "c" had to wait for the first label, which is free after its jump of 1 s. The second one keeps
  // its text at the end of its own jump.
  EXPECT_EQ(texts(), "cb");
  EXPECT_THAT(Find("Second")->LocalPosition(), IsNear(Vector3(0, 50, 0)));
}

TEST_F(EffectsTest, ParticlesRunOnlyWhileTheObjectIsShown) {
  // The emitter loops, so it can only have stopped after 2 s because it was told to.
  OpenScene(R"([{"name": "Bubbles", "behaviours": [{"type": "ParticleEmitter", "Loops": true}]},
                {"name": "Thing", "behaviours": [{"type": "PSAutoPlayBehavior", "Particle": "Bubbles"}]}])");
  for (const bool isShown : {true, false, true}) {
    Find("Thing")->SetActive(isShown);
    StepFor(2s);
    EXPECT_EQ(Find<ParticleEmitter>("Bubbles")->IsPlaying(), isShown);
  }
}

TEST_F(EffectsTest, ASoundIsPickedByIndex) {
  Open(R"({"type": "AudioSource"}, {"type": "PlayEffectMusicBehavior", "AudioSource": ".", "Effects": [null],
           "RandomPitch": true, "Range": [2, 3]})");
  const auto player = thing->GetBehaviour<PlayEffectMusicBehavior>();
  EXPECT_THROW(player->PlayEffect(-1), ArgumentOutOfRangeError);
  // An index past the end is ignored, unlike a negative one, and leaves the pitch alone.
  player->PlayEffect(1);
  EXPECT_EQ(player->AudioSource->Pitch(), 1);
  // The random pitch is set even though the clip at this index is null.
  player->PlayEffect(0);
  EXPECT_NEAR(player->AudioSource->Pitch(), 2.5f, 0.5f);
}

TEST_F(EffectsTest, MissingLinksAndEmptyListsAreLoggedAndRunningTweensEndWithTheScene) {
  // The last patrol has one waypoint and no duration, so it must not go round endlessly within a
  // frame.
  Open(R"({"type": "MoveToBehavior"}, {"type": "WaypointPatrolBehavior"}, {"type": "TweenSpriteRendererMaterial"},
          {"type": "BurstEvolveBehaviour", "BurstCurve": [[0, 9]]}, {"type": "ShakeBehavior"},
          {"type": "WaypointPatrolBehavior", "_wayPoints": ["A"], "_duration": 0})");
  StepFor(0.5s);
  // The count is exact over half a second, so a behaviour that can't start must not log again
  // every frame.
  EXPECT_EQ(TakeErrors().size(), 4);
  // Tweens that are still running here lose their objects and have to end without touching them.
  OpenScene("[]");
  StepFor(3s);
}

}  // namespace
}  // namespace ObelModel
