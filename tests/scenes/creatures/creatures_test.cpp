/*
 * Runs creatures built from one template through dragging, egg states, roaming and their level
 * bars. Each test opens a scene holding "Fish", whose movement settings are laid over the
 * template, and then drives it by pointer input, state changes or plain frames. EvolveDrag sits in
 * the middle: it takes the pointer, switches between body and egg, and starts or holds the
 * movement. Tests that need the creature at its resting depth and sorting order first await the
 * Default state, since opening the scene alone leaves it at depth 0.
 */
#include "engine/core/text.h"
#include "scenes/creatures/evolve_drag.h"
#include "scenes/creatures/level_bars.h"
#include "scenes/scene_types.h"
#include "support/engine_test.h"

namespace ObelModel {
namespace {

class CreaturesTest : public EngineTest {
 protected:
  CreaturesTest() {
    AddSceneTypes(Assembly::Model());
    // DefaultZ and DefaultOrder are unusual values on purpose, so a creature that was put back to
    // its resting place is told apart by depth 3 and order 7. "Combine" starts switched off, and
    // its Opening state goes on to Hatched only through the trigger "Hatch".
    WriteContent("creature.json", R"({"name": "Creature", "behaviours": [
        {"type": "BoxCollider"}, {"type": "RigidBody"}, {"type": "SortingGroup"},
        {"type": "CreatureInfo", "_levelTiled": "./Bar"},
        {"type": "EvolveDrag", "_evolveCombine": "./Combine", "DefaultZ": 3, "DefaultOrder": 7},
        {"type": "EvolveMove", "MoveTarget": "./Body", "_moveSpeed": [200, 100], "_moveRange": [6, 9]}],
      "children": [
        {"name": "Body", "behaviours": [{"type": "Animator"}]},
        {"name": "Combine", "active": false, "behaviours": [{"type": "Animator", "States": [
          {"Name": "CountDown"}, {"Name": "CanOpen"}, {"Name": "Opening", "Triggers": {"Hatch": "Hatched"}},
          {"Name": "Hatched"}]}]},
        {"name": "Bar", "behaviours": [{"type": "LevelTiled", "_empty": "./Empty", "_full": "./Full"}], "children": [
          {"name": "Empty", "behaviours": [{"type": "SpriteRenderer"}]},
          {"name": "Full", "behaviours": [{"type": "SpriteRenderer"}]}]}]})");
  }

  /// The creature "Fish" at the origin with the given movement, and others, seen at 100 pixels a unit.
  void Open(const std::string& movement = R"("CanMove": false)", const std::string& others = "") {
    // The EvolveMove entry names a behaviour that the template already has, so `movement` only
    // needs the fields that differ. `others` continues the array and has to begin with a comma.
    OpenScene(R"([
      {"name": "PostProcessing", "position": [0, 0, -10], "behaviours": [{"type": "Camera", "OrthographicSize": 3.75}]},
      {"name": "UICamera", "behaviours": [{"type": "Camera", "Layers": ["UI"]}, {"type": "AllCameras"}]},
      {"name": "Fish", "template": "creature.json", "behaviours": [{"type": "EvolveMove", )" +
              movement + "}]}" + others + "]");
    fish = Find("Fish");
    body = Find("Fish/Body");
    drag = Find<EvolveDrag>("Fish");
  }

  // Both creatures write to the same list, so `calls` shows the order of events across them as
  // well as who took part.
  void OpenWithCrab() {
    Open(R"("CanMove": false)", R"(, {"name": "Crab", "template": "creature.json", "position": [3, 1]})");
    for (const char* name : {"Fish", "Crab"}) {
      const auto creature = Find<EvolveDrag>(name);
      creature->OnDropSucess = [this](auto dragged, auto target) {
        calls.push_back(dragged->Name() + " on " + target->Name());
      };
      creature->OnDragEnd = [this](auto info) { calls.push_back("end " + info->Name()); };
      creature->OnClick = [this](auto info) { calls.push_back("tap " + info->Name()); };
    }
  }

  /// How far the fish moves in the next frame.
  Vector2 NextMove() {
    // Depth is dropped here, so a creature that only changes its z counts as standing still. The
    // call uses up a frame, which loops have to count as their own step.
    const Vector2 before = fish->Position();
    Step();
    return Vector2(fish->Position()) - before;
  }

  // The order is read from the behaviour each time, because a drag and every egg state change it.
  int Order() const { return fish->GetBehaviour<SortingGroup>()->SortingOrder; }

  Ref<SceneObject> fish;
  Ref<SceneObject> body;
  Ref<EvolveDrag> drag;
  std::vector<std::string> calls;
};

TEST_F(CreaturesTest, TheInfoDrivesItsBarThroughCopyAndReset) {
  Open(R"("CanMove": false)", R"(, {"name": "Card", "behaviours": [
    {"type": "CreatureInfo", "_id": "12", "_instanceID": 34, "_level": 3}]})");
  const auto info = Find<CreatureInfo>("Fish");
  EXPECT_TRUE(info->IsEmpty());

  info->Copy(*Find<CreatureInfo>("Card"));
  EXPECT_FALSE(info->IsEmpty());
  // Each level is 0.26 wide, so level 3 gives 0.78.
  EXPECT_THAT(Find<SpriteRenderer>("Full")->Size(), IsNear(Vector2(0.78f, 0.36f)));
  EXPECT_THAT(Find<SpriteRenderer>("Empty")->Size(), IsNear(Vector2(1.24f, 0.36f)));
  // The bar is shifted left by half its width, 1.24 / 2.
  EXPECT_THAT(Find("Empty")->LocalPosition(), IsNear(Vector3(-0.62f, 0, 0)));

  info->Reset();
  EXPECT_EQ(std::tuple(info->ID, info->InstanceID, info->Level(), info->MaxLevel()), std::tuple("-1", -1, -1, 1));
  // Reset leaves the level at -1, which has to give an empty bar and not a negative width.
  EXPECT_EQ(Find<SpriteRenderer>("Full")->Size().x, 0);
  EXPECT_FLOAT_EQ(Find<SpriteRenderer>("Empty")->Size().x, 0.32f);
}

TEST_F(CreaturesTest, TheUiBarIsMeasuredInUiUnits) {
  OpenScene(R"([{"name": "Bar", "rect": {}, "behaviours": [{"type": "LevelTiledUI", "_empty": ".", "_full": "Full"}]},
                {"name": "Full", "rect": {}}])");
  Find<LevelTiledUI>("Bar")->SetCurrent(3);
  Find<LevelTiledUI>("Bar")->SetMax(-3);
  EXPECT_EQ(Find("Full")->GetRect()->SizeDelta(), Vector2(78, 36));
  // A maximum below one is drawn as one: 32 here is the 0.32 of the world bar whose maximum is 1,
  // at 100 UI units to the world unit.
  EXPECT_EQ(Find("Bar")->GetRect()->SizeDelta(), Vector2(32, 36));
}

TEST_F(CreaturesTest, ACreatureIsDraggedOntoAnotherAndTapped) {
  OpenWithCrab();
  Await(drag->SetEvolveState(EvolveState::Default));
  Player.Press(fish);
  // The first 20 pixels only start the drag. The fish follows from there on, which is why it ends
  // at 3 - 0.2 = 2.8 rather than on the crab's own x.
  Player.MoveBy({20, 0});
  Player.MoveTo("Crab", 3);
  EXPECT_TRUE(drag->IsDraging());
  EXPECT_EQ(Order(), 200);
  EXPECT_EQ(fish->LocalScale(), Vector3(0.8f));
  EXPECT_THAT(fish->Position(), IsNear(Vector3(2.8f, 1, 3)));

  Player.Release();
  // The drop is reported before the end of the drag, so a handler of the drop runs first.
  EXPECT_THAT(calls, ElementsAre("Fish on Crab", "end Fish"));
  EXPECT_FALSE(drag->IsDraging());
  EXPECT_EQ(Order(), 7);
  EXPECT_EQ(fish->LocalScale(), Vector3(1));

  // The fish still lies over the crab, 0.2 units to the side, and must stop taking input for the
  // tap to reach the crab.
  drag->InactiveInteract();
  Player.Tap("Crab");
  EXPECT_EQ(calls.back(), "tap Crab");
}

TEST_F(CreaturesTest, ADragStopsAtTheBorderAndForASecondFinger) {
  OpenWithCrab();
  Player.Press(fish);
  Player.MoveBy({20, 0});
  // 2000 pixels are 20 units, far outside the border. Without a state having been set, the depth
  // stays 0 here.
  Player.MoveBy({2000, -2000});
  EXPECT_THAT(fish->Position(), IsNear(Vector3(7.7f, -3.3f, 0)));

  // Once a second finger is down, the first one no longer moves the fish, and the drag is reported
  // as ended exactly once.
  Finger(*this, 1).Press({10, 10});
  Player.MoveTo({800, 400});
  Player.Release();
  EXPECT_THAT(fish->Position(), IsNear(Vector3(7.7f, -3.3f, 0)));
  EXPECT_THAT(calls, ElementsAre("end Fish"));

  drag->CanDrag = false;
  Player.Drag(fish, {100, 100});
  EXPECT_THAT(fish->Position(), IsNear(Vector3(7.7f, -3.3f, 0)));
}

TEST_F(CreaturesTest, ACreatureStandsWhileItIsHeldHoweverThatIsSet) {
  Open(R"("CanMove": true, "_moveType": "Flip")");
  Await(drag->SetEvolveState(EvolveState::Default));
  // Finding the field by name checks that a write through reflection holds the creature just as
  // the methods do, and that the methods show up in the same field.
  const FieldInfo& flag = *drag->GetType().FindField("IsDraging");
  const struct {
    const char* way;
    std::function<void(bool)> hold;
  } ways[] = {
      {"interaction", [&](bool held) { held ? drag->InactiveInteract() : drag->ActiveInteract(); }},
      {"hot-update assembly", [&](bool held) { flag.Set(Value::Of(Share(*drag)), Value::Of(held)); }},
  };
  // The rounds share one fish, so each has to let it go again before the next begins.
  for (const auto& each : ways) {
    SCOPED_TRACE(each.way);
    each.hold(true);
    EXPECT_TRUE(flag.Get(Value::Of(Share(*drag))).As<bool>());
    const Vector3 start = fish->Position();
    StepFor(0.5s);
    EXPECT_EQ(fish->Position(), start);

    each.hold(false);
    StepFor(0.5s);
    EXPECT_NE(fish->Position(), start);
  }
}

TEST_F(CreaturesTest, AnEggWaitsAndOpensInGameTime) {
  Open(R"("CanMove": true)");
  const auto combine = Find<Animator>("Combine");
  // The egg replaces the body: Combine is shown, the body is hidden, and the order rises to 100.
  Await(drag->SetEvolveState(EvolveState::CanOpen));
  EXPECT_EQ(combine->CurrentState(), "CanOpen");
  EXPECT_FALSE(body->IsActiveSelf());
  EXPECT_EQ(Order(), 100);

  Clock::SetScale(0.5f);
  // The task is kept instead of awaited, so that frames can be stepped while it is under way. At
  // half speed the one second of game time takes two real ones: 1.9 s are 0.95 s of the game, 2.1
  // s are 1.05 s.
  const Task<> opening = drag->SetEvolveState(EvolveState::Opening, 1s, "Hatch");
  StepFor(1.9s);
  EXPECT_EQ(combine->CurrentState(), "Hatched");
  EXPECT_EQ(fish->Position(), Vector3(0, 0, -1));
  StepFor(0.2s);
  // The end of the opening brings the creature all the way back to Default by itself: body,
  // movement, order and depth.
  EXPECT_TRUE(opening.IsCompleted() && body->IsActiveSelf() && drag->EvolveMove->CanMove);
  EXPECT_EQ(std::tuple(drag->EvolveState, Order(), fish->Position().z), std::tuple(EvolveState::Default, 7, 3));

  Await(drag->SetEvolveState(EvolveState::Default));
  EXPECT_TRUE(combine->Owner().IsActiveSelf());
  EXPECT_THROW(Await(drag->SetEvolveState(EvolveState{9})), ArgumentOutOfRangeError);
}

// The state puts the creature at depth 3, more than the 1.1 at which a target counts as reached.
// Were depth part of that distance, the creature would never get a second target and never turn
// back.
TEST_F(CreaturesTest, AFlipCreatureKeepsRoamingInsideTheBorderFacingItsWay) {
  Open(R"("CanMove": true, "_moveType": "Flip")");
  Await(drag->SetEvolveState(EvolveState::Default));  // It is now far from its first target in depth.

  Vector2 reach;
  for (int frame = 0; frame < 6000; ++frame) {
    const Vector2 move = NextMove();
    ASSERT_EQ(move.y, 0);
    // The art faces left, so scale 1 goes with a step of -0.04 and scale -1 with +0.04. Frames
    // without a step say nothing about the direction.
    if (move.x != 0) ASSERT_NEAR(move.x, body->LocalScale().x * -0.04f, 1e-4f);
    // x holds the leftmost and y the rightmost position so far.
    reach = {std::min(reach.x, fish->Position().x), std::max(reach.y, fish->Position().x)};
  }
  // Targets lie at 7.6 at the most, and count as reached from 1.1 away.
  EXPECT_NEAR(reach.x, -7, 0.6f);
  EXPECT_NEAR(reach.y, 7, 0.6f);
}

TEST_F(CreaturesTest, ATargetCountsAsReachedFromOnePointOneAway) {
  // Nearly every target lands on the border, at 7.6.
  Open(R"("CanMove": true, "_moveType": "Flip", "_moveRange": [1000, 1000])");
  drag->ForceNextPosition(false);
  float reach = 0;
  for (int frame = 0; frame < 2000; ++frame) {
    Step();
    reach = std::max(reach, std::abs(fish->Position().x));
  }
  // The tolerance leaves room for the last stride, since the creature stops on the first frame
  // that is within 1.1 of the target.
  EXPECT_NEAR(reach, 7.6f - 1.1f, 0.1f);
}

// The low speed keeps the creature from arriving during the 0.45 s it walks in each round. On
// arrival it would pick another target, and the direction walked would no longer match the one it
// faces.
TEST_F(CreaturesTest, ALookAtCreatureStandsWhileItTurnsTowardsItsNewTarget) {
  Open(R"("CanMove": true, "_moveType": "LookAt", "_lookatTime": 0.5, "_moveSpeed": 10)");
  for (int turn = 0; turn < 5; ++turn) {
    drag->ForceNextPosition(false);
    const Vector3 start = fish->Position();
    StepFor(0.45s);
    EXPECT_EQ(fish->Position(), start);
    StepFor(0.5s);
    const Vector3 way = Normalized(fish->Position() - start);
    // A dot product above 0.999 allows about 2.5 degrees between the path and the body's x axis.
    EXPECT_GT(glm::dot(way, body->TransformDirection({1, 0, 0})), 0.999f);
  }
}

TEST_F(CreaturesTest, ALookAtCreatureWhoseTurnWasStoppedStandsUntilItsNextTurnCompletes) {
  Open(R"("CanMove": true, "_moveType": "LookAt", "_lookatTime": 0.5)");
  drag->ForceNextPosition(false);
  // Killing the tween means that its completion never runs, and it is the completion that lets the
  // creature walk.
  Tween::KillAllOf(body);
  const Vector3 start = fish->Position();
  StepFor(1s);
  EXPECT_EQ(fish->Position(), start);

  drag->ForceNextPosition(false);
  StepFor(1s);
  EXPECT_NE(fish->Position(), start);
}

TEST_F(CreaturesTest, ATurnOutlivesTheCreaturesMovement) {
  // The turn's end must no longer reach the move system, which went with its behaviour.
  Open(R"("CanMove": true, "_moveType": "LookAt", "_lookatTime": 0.5)");
  drag->ForceNextPosition(false);
  drag->Destroy();
  Find<EvolveMove>("Fish")->Destroy();
  // Half of the 0.5 s turn. The second reading comes at 0.75 s, after its end, and the third shows
  // that nothing turns the body further.
  StepFor(0.25s);
  const Vector3 halfway = body->LocalRotation();
  StepFor(0.5s);
  const Vector3 end = body->LocalRotation();
  EXPECT_NE(end, halfway);
  StepFor(0.5s);
  EXPECT_EQ(body->LocalRotation(), end);
}

TEST_F(CreaturesTest, ACreepCreatureMovesWithinItsConeAndRestsInBetween) {
  Open(R"("CanMove": true, "_moveType": "Creep", "_creepAngle": 22, "_moveSpeed": 50, "_moveRange": [3, 3],
          "_idleTime": [1, 1], "_moveTime": [1, 1])");
  Step(2);
  int restingFrames = 0;
  float steepest = 0;
  for (int frame = 0; frame < 1200; ++frame) {
    const Vector2 move = NextMove();
    // A speed scale of 0 marks a rest. With one second each of resting and moving, half of the
    // 1200 frames are rests, give or take 60.
    if (body->GetBehaviour<Animator>()->Parameter("SpeedScale") == 0) {
      ++restingFrames;
      ASSERT_EQ(move, Vector2());
    } else if (move.x != 0) {
      steepest = std::max(steepest, std::abs(move.y / move.x));
    }
  }
  EXPECT_NEAR(restingFrames, 600, 60);
  EXPECT_GT(steepest, 0);
  // The cone of 22 degrees reaches 11 to either side of the horizontal, and 0.1 is added for
  // rounding.
  EXPECT_LT(steepest, std::tan(glm::radians(11.1f)));
}

TEST_F(CreaturesTest, ATargetStraightAboveIsOnTheRightOfACreepCreatureAndOnTheLeftOfAFlipCreature) {
  // With no range every target is the creature's own place; creatures are drawn facing left.
  for (const auto [type, scale] : {std::pair("Flip", 1.0f), {"Creep", -1.0f}}) {
    SCOPED_TRACE(type);
    Open(Format(R"("CanMove": true, "_moveType": "{0}", "_moveRange": [0, 0], "_idleTime": [0, 0],
                   "_moveTime": [5, 5])",
                type));
    // The body starts out facing the other way, so the check can't pass without the creature
    // having turned.
    body->SetLocalScale({-scale, 1, 1});
    Step(5);
    EXPECT_EQ(body->LocalScale(), Vector3(scale, 1, 1));
  }
}

TEST_F(CreaturesTest, AnUnknownMoveTypeIsLoggedAndNeverMoves) {
  Open(R"("CanMove": true, "_moveType": 9)");
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("ArgumentOutOfRangeError")));
  drag->ForceNextPosition(true);
  Step(10);
  EXPECT_EQ(fish->Position(), Vector3());
}

// The turn of 5 s and the opening of 1 s are both under way when the scene closes, and the finger
// is still down. Stepping 2 s goes past the end of the opening, so a continuation that had
// survived would run against destroyed objects.
TEST_F(CreaturesTest, TheSceneMayCloseDuringADragATurnAndAnOpening) {
  Open(R"("CanMove": true, "_moveType": "LookAt", "_lookatTime": 5)");
  drag->ForceNextPosition(false);
  const Task<> opening = drag->SetEvolveState(EvolveState::Opening, 1s);
  Player.Press(fish);
  Player.MoveBy({50, 0});
  OpenScene("[]");
  Player.Release();
  StepFor(2s);
  // A task whose scene has gone neither completes nor fails.
  EXPECT_EQ(opening.Status(), TaskStatus::Abandoned);
}

}  // namespace
}  // namespace ObelModel
