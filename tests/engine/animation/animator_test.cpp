/*
 * Runs animators on a small crab scene and compares positions, sizes and states with values worked
 * out from the clips' keys. The fixture registers a behaviour that counts clip events, writes the
 * walking clip and then opens the scene that refers to both. Sixty steps make one second. The last
 * test covers curves and gradients without a scene.
 */
#include "engine/animation/animator.h"

#include "engine/assets/content.h"
#include "engine/core/records.h"
#include "engine/physics/box_collider.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class Footsteps : public Behaviour {
 public:
  int Count = 0;

  static void Describe(TypeBuilder<Footsteps>& type) {
    // Registered under this name so that the clip's event can call it.
    type.Base<Behaviour>().Method("OnStep", [](Footsteps& self) { ++self.Count; });
  }
};

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    Assembly::Model().Add<Footsteps>();
    // Moves the leg's x from 0 to 4 in a second and leaves y alone, so the 7 from the scene must
    // survive.
    WriteContent("Walk.json", R"({"type": "AnimationClip", "Loops": true, "Events": [[0.5, "OnStep"]],
      "Channels": [["Leg", "LocalPosition.x", [[0, 0], [1, 4]]]]})");
    OpenScene(R"([{"name": "Crab", "children": [{"name": "Leg", "position": [0, 7]}], "behaviours": [
      {"type": "BoxCollider"}, {"type": "Footsteps"},
      {"type": "Animator", "Parameters": {"Pace": 1}, "States": [
        {"Clip": "Walk.json", "SpeedParameter": "Pace", "Triggers": {"Scare": "Hide"}},
        {"Name": "Hide", "Next": "Walk", "Clip": {"Channels": [
          [".:BoxCollider", "Size", [[0, 1], [1, [5, 9], "InQuad"]]],
          ["Leg", "Active", [[0, true], [0.75, false]]]]}},
        {"Name": "Grow", "Clip": {"Channels": [[".", "LocalScale", [[0, 1], [0.5, 2]]]]}}]}]}])");
    animator = Find<Animator>("Crab");
    leg = Find("Leg");
  }

  Ref<Animator> animator;
  Ref<SceneObject> leg;
};

TEST_F(AnimatorTest, LoopsItsFirstStateAtThePaceOfAParameter) {
  // That is 1.25 seconds: one whole loop and a quarter, which puts x at 1.
  Step(75);
  EXPECT_THAT(leg->LocalPosition(), IsNear(Vector3(1, 7, 0)));
  animator->SetParameter("Pace", 0);
  Step(60);
  EXPECT_THAT(leg->LocalPosition(), IsNear(Vector3(1, 7, 0)));
  animator->SetParameter("Pace", 2);
  // At double pace these 45 steps add 1.5 seconds of clip, 2.75 in all, so x is 3. The event at
  // 0.5 has been passed three times, at 0.5, 1.5 and 2.5.
  Step(45);
  EXPECT_THAT(leg->LocalPosition(), IsNear(Vector3(3, 7, 0)));
  EXPECT_EQ(Find<Footsteps>("Crab")->Count, 3);
}

TEST_F(AnimatorTest, ATriggerIsUsedUpByTheStateThatItLeadsAwayFrom) {
  animator->SetTrigger("Scare");
  // Half of Hide with InQuad gives a quarter of the way: 1 + 4 * 0.25 = 2 and 1 + 8 * 0.25 = 3.
  // The single 1 in the first key stands for both components.
  Step(30);
  EXPECT_THAT(Find<BoxCollider>("Crab")->Size, IsNear(Vector2(2, 3)));
  EXPECT_TRUE(leg->IsActiveSelf());

  // Now 65 steps in, Hide has ended and Walk follows. Were the trigger still set, Walk would lead
  // straight back to Hide. Walk has no channel for the size or for whether the leg is active, so
  // both keep their last values.
  Step(35);
  EXPECT_EQ(Find<BoxCollider>("Crab")->Size, Vector2(5, 9));
  EXPECT_FALSE(leg->IsActiveSelf());
  EXPECT_EQ(animator->CurrentState(), "Walk");
}

TEST_F(AnimatorTest, ACopyMovesItsOwnObjectsAndLetsGoOfThemAtTheEnd) {
  const Ref<SceneObject> copy = animator->Owner().Instantiate();
  copy->GetBehaviour<Animator>()->Play("Grow");
  // Grow lasts 30 steps, so it is over by now and its last value has been written.
  Step(40);
  EXPECT_EQ(copy->LocalScale(), Vector3(2));
  EXPECT_EQ(animator->Owner().LocalScale(), Vector3(1));

  // A finished clip must not write its end value again over a scale set from outside.
  copy->SetLocalScale(Vector3(3));
  Step();
  EXPECT_EQ(copy->LocalScale(), Vector3(3));
}

TEST_F(AnimatorTest, OthersKeepMovingWhileOneStopsAndStartsAgain) {
  const Ref<SceneObject> first = animator->Owner().Instantiate();
  const Ref<SceneObject> second = animator->Owner().Instantiate();
  // The legs' x of the three, which the clip moves by 4 a second from 0.
  const auto legs = [&] {
    const auto x = [](SceneObject& crab) { return crab.FindChild("Leg")->LocalPosition().x; };
    return Vector3(x(animator->Owner()), x(*first), x(*second));
  };

  animator->Owner().SetActive(false);
  // The hidden crab stays at 0, while both copies get through 1.25 loops to x = 1.
  Step(75);
  EXPECT_THAT(legs(), IsNear(Vector3(0, 1, 1)));

  first->SetActive(false);
  animator->Owner().SetActive(true);
  // The first crab starts afresh and reaches 2 in half a second. The first copy stays at 1, and
  // the second goes on from 1 to 3.
  Step(30);
  EXPECT_THAT(legs(), IsNear(Vector3(2, 1, 3)));
}

TEST_F(AnimatorTest, StartsOverAfterBeingHiddenUnlessItKeepsItsState) {
  // The order matters: the round with true comes last and leaves the animator in Grow, which the
  // check after the loop expects.
  for (const bool keeps : {false, true}) {
    animator->KeepsStateWhileDisabled = keeps;
    animator->Play("Grow");
    animator->Owner().SetActive(false);
    animator->Owner().SetActive(true);
    EXPECT_EQ(animator->CurrentState(), keeps ? "Grow" : "Walk");
  }
  // An unknown state leaves the current one running and gives a warning, which has to be taken
  // here.
  animator->Play("Fly");
  EXPECT_EQ(animator->CurrentState(), "Grow");
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Fly")));
}

TEST_F(AnimatorTest, AMistakeInAChannelFailsTheLoad) {
  // Each channel has one mistake, paired with a word that the error must contain: an unknown
  // field, behaviour or component, a number for a flag, keys out of order, and no keys.
  const std::pair<std::string, const char*> cases[] = {
      {R"([".", "Girth", [[0, 1]]])", "Girth"},
      {R"([".:Fin", "Size", [[0, 1]]])", "Fin"},
      {R"([".:BoxCollider", "Size.z", [[0, 1]]])", "component"},
      {R"([".", "Active", [[0, 1]]])", "Channels[0]"},
      {R"([".", "LocalScale", [[1, 1], [0, 2]]])", "order"},
      {R"([".", "LocalScale", []])", "needs a key"},
  };
  for (const auto& [channel, complaint] : cases) {
    WriteContent("bad.json", R"({"type": "AnimationClip", "Channels": [)" + channel + "]}");
    EXPECT_THAT([] { Content::Load<AnimationClip>("bad.json"); }, ThrowsWith<ContentError>(complaint));
  }
}

TEST(CurveTest, CurvesAndGradientsGlideBetweenKeysAndHoldBeyondThem) {
  // Two keys at the same time make a jump. At 2 the curve is halfway from 2 to 6, at 3 the later
  // key already counts and gives 0, and outside the keys the nearest level holds.
  const auto curve = RecordReader().Read(Json::Parse("[[1, 2], [3, 6], [3, 0]]"), TypeOf<Curve>());
  for (const auto [time, level] : {std::pair(-5.0f, 2.0f), {2, 4}, {3, 0}, {9, 0}}) {
    EXPECT_EQ(curve.As<Curve>().Evaluate(time), level) << time;
  }
  // Alpha glides along with the colour: a quarter of the way from 1 to 0 is 0.75.
  const Gradient gradient{{{0, {1, 0, 0, 1}}, {1, {0, 1, 0, 0}}}};
  EXPECT_EQ(gradient.Evaluate(0.25f), Color(0.75f, 0.25f, 0, 0.75f));
  EXPECT_EQ(Gradient().Evaluate(0.5f), Color());
}

}  // namespace
}  // namespace Engine
