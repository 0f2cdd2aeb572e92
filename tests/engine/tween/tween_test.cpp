/*
 * Runs tweens frame by frame and checks the values they write, the callbacks they make and the
 * ways they end. Several tests start from the fixture's Count, move game time on with Step at
 * sixty frames to the second, and then compare number and calls. The later ones animate the scene
 * object or a Lamp on it instead.
 */
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class Lamp : public Behaviour {
 public:
  Color Tint() const { return _tint; }
  void SetTint(Color tint) { _tint = tint; }

  static void Describe(TypeBuilder<Lamp>& type) { type.Base<Behaviour>().Field("Tint", &Lamp::Tint, &Lamp::SetTint); }

 private:
  Color _tint;
};

class TweenTest : public EngineTest {
 protected:
  /// A linear tween of `number` to 10 in a second, which notes its callbacks in `calls`.
  Tween Count() {
    number = 0;
    // The lambdas work on the fixture through this, and object is the tween's target, so killing
    // by target or destroying object reaches it. The tween runs on even when a caller drops the
    // returned handle.
    return Tweens::Float([this] { return number; }, [this](float value) { number = value; }, 10, 1, object)
        .WithEase(Easing::Linear)
        .OnComplete([this] { calls.emplace_back("complete"); })
        .OnKill([this] { calls.emplace_back("kill"); });
  }

  Ref<SceneObject> object = SceneObject::Create("Fish");
  float number = 0;
  std::vector<std::string> calls;
};

TEST(EasingTest, EveryShapeRunsFromStartToEndWithoutAJump) {
  for (const EnumMember& member : EnumMembers<Easing>()) {
    float previous = 0;
    // With previous at 0, the pass at i = 0 checks the start too. After that, no thousandth of the
    // way may change the result by more than 0.02.
    for (int i = 0; i <= 1000; ++i) {
      const float share = Eased(static_cast<Easing>(member.Number), static_cast<float>(i) / 1000);
      ASSERT_NEAR(share, previous, 0.02f) << member.Name << " at " << i;
      previous = share;
    }
    EXPECT_EQ(previous, 1) << member.Name;
  }
  // 0.5 squared is 0.25, and 1 - 0.5 cubed is 0.875. At three quarters, InOutQuad gives 1 - 2 *
  // 0.25 squared, again 0.875. OutBack overshoots its end before it settles on 1.
  EXPECT_FLOAT_EQ(Eased(Easing::InQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(Eased(Easing::OutCubic, 0.5f), 0.875f);
  EXPECT_FLOAT_EQ(Eased(Easing::InOutQuad, 0.75f), 0.875f);
  EXPECT_GT(Eased(Easing::OutBack, 0.7f), 1);
}

TEST_F(TweenTest, LoopsRestartRunBackOrGoOn) {
  const struct {
    LoopMode Mode;
    // 75 frames are a quarter of the way into the second pass: 2.5 on a new run from 0, 7.5 on the
    // way back from 10, and 12.5 on the way from 10 to 20.
    float InSecondPass, AtEnd;
  } cases[] = {{LoopMode::Restart, 2.5f, 10}, {LoopMode::Yoyo, 7.5f, 0}, {LoopMode::Incremental, 12.5f, 20}};
  for (const auto& [mode, inSecondPass, atEnd] : cases) {
    const Tween tween = Count().WithLoops(2, mode);
    Step(75);
    EXPECT_NEAR(number, inSecondPass, 1e-3f) << EnumName(mode);
    Step(46);
    EXPECT_EQ(number, atEnd) << EnumName(mode);
    EXPECT_FALSE(tween.IsPlaying());
    // The callbacks come once for the whole tween, not once for each loop. The exchange empties
    // calls for the next case.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("complete", "kill"));
  }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndFollowsGameTime) {
  Count().WithDelay(0.5f);
  Step(20);
  // Only 20 of the 30 frames of delay are over, so this is still taken as the start. After 60
  // frames the tween is halfway from 6 to 10, at 8.
  number = 6;
  Step(40);
  EXPECT_NEAR(number, 8, 1e-3f);

  Clock::SetScale(0);
  Step(100);
  EXPECT_NEAR(number, 8, 1e-3f);
}

TEST_F(TweenTest, KillingStopsItWhereItIsAndCompletingAtItsEnd) {
  Count();
  const Tween other = Tweens::Scale(SceneObject::Create("Other"), Vector3(2), 9);
  Step(30);
  Tween::KillAllOf(object);
  Step(60);
  EXPECT_NEAR(number, 5, 1e-3f);
  EXPECT_TRUE(other.IsPlaying());
  EXPECT_THAT(std::exchange(calls, {}), ElementsAre("kill"));

  const Tween tween = Count();
  tween.Complete();
  // The tween has already completed, so asking the kill to complete it must not repeat either
  // callback.
  tween.Kill(true);
  EXPECT_EQ(number, 10);
  EXPECT_THAT(calls, ElementsAre("complete", "kill"));

  const Tween endless = Count().WithLoops(Tween::Endless);
  // An endless tween has no end to jump to, so it plays on.
  endless.Complete();
  Step(200);
  EXPECT_TRUE(endless.IsPlaying());
}

TEST_F(TweenTest, EndsQuietlyWithItsTargetAndLoudlyWithAnError) {
  const Task<> wait = Count().Wait();
  Tweens::Move(object, {1, 1, 1}, 1);
  object->Destroy();
  Step(2);
  // Losing its target counts as an ordinary end for whoever waits, though "complete" is not
  // called.
  EXPECT_EQ(wait.Status(), TaskStatus::Succeeded);
  EXPECT_THAT(calls, ElementsAre("kill"));

  Tweens::Float([] { return 0.0f; }, [](float) { throw Error("Broken setter"); }, 1, 1);
  Step(3);
  // Three frames give one error, so the tween stops at its first throw.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken setter")));
}

TEST_F(TweenTest, CancellingAWaitKillsTheTween) {
  const CancellationSource source;
  const Task<> wait = Count().Wait(source.Token());
  Step(30);
  EXPECT_EQ(wait.Status(), TaskStatus::Pending);
  source.Cancel();
  EXPECT_THROW(wait.Result(), OperationCancelled);
  EXPECT_THAT(calls, ElementsAre("kill"));
  // A token that is already cancelled fails the wait as well.
  EXPECT_THROW(Count().Wait(source.Token()).Result(), OperationCancelled);
}

TEST_F(TweenTest, JumpsInAnArcAndTurnsTheShorterWay) {
  object->SetLocalRotation({0, 0, 10});
  Tweens::Jump(object, {4, 2, 0}, 3, 1).WithEase(Easing::Linear);
  Tweens::Rotate(object, {0, 0, 310}, 1).WithEase(Easing::Linear);
  Step(30);
  // Halfway along the straight line y is 1, and the arc's height of 3 lifts it to 4.
  EXPECT_THAT(object->LocalPosition(), IsNear(Vector3(2, 4, 0)));
  // The shorter way from 10 to 310 is 60 degrees backwards, so halfway is -20. The remainder makes
  // 340 and -20 compare as the same angle.
  EXPECT_NEAR(std::remainder(object->Rotation().z, 360), -20, 0.01);
  Step(31);
  EXPECT_EQ(object->LocalPosition(), Vector3(4, 2, 0));
}

TEST_F(TweenTest, OverlappingShakesStayWithinTheirStrengthAndEndWhereTheyBegan) {
  object->SetLocalPosition({5, 5, 0});
  float farthest = 0;
  for (int frame = 0; frame < 90; ++frame) {
    // The second shake starts while the first has the object displaced, so neither may take the
    // position it finds for the place to return to.
    if (frame == 0 || frame == 8) Tweens::Shake(object, {1, 1, 0}, 1);
    Step();
    farthest = std::max(farthest, glm::distance(object->LocalPosition(), Vector3(5, 5, 0)));
  }
  EXPECT_THAT(farthest, testing::AllOf(testing::Gt(0.5f), testing::Le(2)));
  EXPECT_THAT(object->LocalPosition(), IsNear(Vector3(5, 5, 0)));
}

TEST_F(TweenTest, FadingLeavesTheOtherChannelsAloneAlsoWhenCalledByName) {
  const Ref<Lamp> lamp = object->AddBehaviour<Lamp>();
  Tweens::Fade(lamp, 0.5f, 1);
  Step();
  // Changing the colour during the fade shows that the fade writes only the alpha: red stays, and
  // the alpha of 1 is overwritten.
  lamp->SetTint({1, 0, 0, 1});
  Step(60);
  EXPECT_EQ(lamp->Tint(), Color(1, 0, 0, 0.5f));

  // The empty first argument fits a static method, which has no instance.
  TypeOf<Tweens>().FindMethod("Fade", 3)->Invoke({}, std::array{Value::Of(lamp), Value::Of(0), Value::Of(1)});
  Step(61);
  EXPECT_EQ(lamp->Tint(), Color(1, 0, 0, 0));
}

}  // namespace
}  // namespace Engine
