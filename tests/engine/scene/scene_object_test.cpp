/*
 * Checks how objects and their behaviours live in the world: the order of callbacks, changes made
 * from inside callbacks, scene loading, copying, parenting, rectangles and globals. A Probe logs
 * each callback to the console under its object's name, and the tests step frames and compare the
 * collected log as one string. Taking the log marks where the next comparison starts, so several
 * tests take it once just to drop the callbacks of their setup. Objects destroyed during a frame
 * leave only at its end, which is why a step comes before most checks of what is gone.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/global.h"
#include "engine/core/text.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/wired_event.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

/// Writes its callbacks to the console, and runs `Hook` in each.
class Probe : public Behaviour {
 public:
  Ref<Probe> Friend;
  WiredEvent<int> Poked;
  int Pokes = 0;
  Action<std::string> Hook;

  // These names are what scene files use to link a friend and to wire listeners to Poke. Pokes and
  // Hook are not described here.
  static void Describe(TypeBuilder<Probe>& type) {
    type.Base<Behaviour>()
        .Field("Friend", &Probe::Friend)
        .Field("Poked", &Probe::Poked)
        .Method("Poke", [](Probe& self, int count) { self.Pokes += count; });
  }

 private:
  // Logs before it runs the hook, so a callback whose hook throws still appears in the log.
  void Note(const std::string& callback) {
    Console::Info(Format("{0} {1}", Name(), callback));
    if (Hook) Hook(callback);
  }

  // The friend's name shows in the log whether links were already in place when the callback ran.
  void OnCreated() override { Note(Friend ? "created with " + Friend->Name() : "created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnAppPause(bool isPaused) override { Note(isPaused ? "paused" : "resumed"); }
  void OnAppQuit() override { Note("quit"); }
};

/// Has a frame callback of its own, and no other.
class Metronome final : public Behaviour {
  void OnFrame() override { Console::Info(Name() + " tick"); }
};

class SceneObjectTest : public EngineTest {
 protected:
  // Scenes name behaviours by type, so "Probe" has to be registered before a test opens one.
  SceneObjectTest() { Assembly::Model().Add<Probe>(); }

  static Ref<Probe> AddProbe(const std::string& name, const Ref<SceneObject>& parent = {}) {
    return SceneObject::Create(name, parent)->AddBehaviour<Probe>();
  }
  std::string TakeCalls() { return Join(TakeInfos(), ", "); }
};

TEST_F(SceneObjectTest, ABehaviourLivesThroughItsCallbacksInOrder) {
  const Ref<Probe> probe = AddProbe("A");
  // Creation and enabling happen inside AddBehaviour, while the start waits for the first frame.
  EXPECT_EQ(TakeCalls(), "A created, A enabled");
  Step();
  EXPECT_EQ(TakeCalls(), "A start, A frame, A late");

  probe->Owner().SetActive(false);
  Step();
  probe->Owner().SetActive(true);
  // Destroying is put off to the end of the frame, so the reference still holds and the object
  // gets one more frame. It is started only once, so the second enabling brings no second start.
  probe->Owner().Destroy();
  EXPECT_TRUE(probe);
  Step();
  EXPECT_EQ(TakeCalls(), "A disabled, A enabled, A frame, A late, A disabled, A destroyed");
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->Name(), NullReferenceError);
}

TEST_F(SceneObjectTest, PauseAndQuitReachRunningBehavioursOnce) {
  AddProbe("A");
  AddProbe("B")->SetEnabled(false);
  TakeCalls();
  // The repeated pause changes nothing and must not be reported twice. B is disabled, so it hears
  // only of its destruction.
  for (const bool isPaused : {true, true, false}) Application::SetPaused(isPaused);
  Shutdown();
  EXPECT_EQ(TakeCalls(), "A paused, A resumed, A quit, A disabled, A destroyed, B destroyed");
}

TEST_F(SceneObjectTest, AFailingCallbackIsLoggedAndTheOthersStillRun) {
  AddProbe("A")->Hook = [](const std::string& callback) {
    if (callback == "frame") throw Error("broken");
  };
  AddProbe("B");
  Step();
  // Frame callbacks run for all behaviours before the late ones, and the error in A's frame stops
  // neither B's frame nor A's own late callback.
  EXPECT_THAT(TakeCalls(), HasSubstr("A frame, B frame, A late"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Error: broken"));
}

TEST_F(SceneObjectTest, TheWorldStopsOnlyTheCallbacksThatAClassLacks) {
  const Ref<SceneObject> first = SceneObject::Create("First");
  first->AddBehaviour<Metronome>();
  const Ref<Probe> probe = AddProbe("B");
  probe->Owner().AddBehaviour<Metronome>();
  Step();
  // Destroying the first object shifts the entries behind it. Were calls skipped by place and not
  // by class, the probe could now lose its late callback, or the metronome could be given one.
  first->Destroy();
  Step();
  TakeCalls();
  // The others have moved into the place of the destroyed one.
  Step();
  EXPECT_EQ(TakeCalls(), "B frame, B tick, B late");

  probe->Owner().SetActive(false);
  probe->Owner().SetActive(true);
  Step();
  EXPECT_EQ(TakeCalls(), "B disabled, B enabled, B frame, B tick, B late");
}

TEST_F(SceneObjectTest, CallbacksMayCreateDestroyAndRescueObjects) {
  const Ref<Probe> parent = AddProbe("Parent");
  const Ref<Probe> rescued = AddProbe("Rescued", parent->Owner());
  const Ref<Probe> other = AddProbe("Other");
  // In its frame the parent fills itself with children and asks to be destroyed. While it is being
  // destroyed it lets one child go, gains another, destroys an unrelated object and asks again for
  // its own end.
  parent->Hook = [=](const std::string& callback) {
    if (callback == "frame") {
      for (int i = 0; i < 100; ++i) AddProbe("Spawn", parent->Owner());
      parent->Owner().Destroy();
    } else if (callback == "destroyed") {
      rescued->Owner().SetParent({});
      AddProbe("Late", parent->Owner());
      other->Owner().Destroy();
      parent->Destroy();
    }
  };
  Step();
  // Only the rescued object is left: the spawned children and the late one go with their parent,
  // and the other goes in the same step.
  EXPECT_EQ(World::Get().ObjectCount(), 1);
  TakeCalls();
  Step();
  EXPECT_EQ(TakeCalls(), "Rescued frame, Rescued late");
}

TEST_F(SceneObjectTest, ASceneHasItsLinksBeforeAnyCallbackAndReplacesAllButKeptObjects) {
  // The child is the one asked to stay, and its parent stays with it, as the path "/Kept/Child"
  // shows below.
  SceneObject::Create("Child", SceneObject::Create("Kept"))->KeepAcrossScenes();
  SceneObject::Create("Old");
  OpenScene(R"([{"name": "A", "behaviours": [{"type": "Probe", "Friend": "B"}]},
                {"name": "B", "active": false, "behaviours": [{"type": "Probe"}]}])");
  // A names B before B appears in the scene, so the links must be set after all objects are made
  // and before the first callback. B is inactive and logs nothing.
  EXPECT_EQ(TakeCalls(), "A created with B, A enabled");
  EXPECT_TRUE(SceneObject::Find("/Kept/Child"));
  // Looking up a name passes over the inactive B, and a path that begins with a slash starts at
  // the roots, where Child is not.
  for (const char* path : {"Old", "B", "/Child"}) EXPECT_FALSE(SceneObject::Find(path)) << path;
}

TEST_F(SceneObjectTest, ACopyLinksIntoItselfAndTakesOnlyTheWiredListeners) {
  OpenScene(R"([{"name": "Outside", "behaviours": [{"type": "Probe"}]},
                {"name": "Root", "position": [1, 2],
                 "behaviours": [{"type": "Probe", "Friend": "Outside",
                                 "Poked": [["./Inner:Probe", "Poke"], ["Outside:Probe", "Poke", [10]]]}],
                 "children": [{"name": "Inner", "behaviours": [{"type": "Probe"}]}]}])");
  Find<Probe>("Root")->Poked.AddListener([](int) { ADD_FAILURE() << "A run-time listener was copied."; });

  const Ref<SceneObject> copy = Find("Root")->Instantiate();
  // The listener without an argument of its own passes on the 3, and the one wired with 10 passes
  // that instead. "./Inner" is relative, so the copy pokes its own child and leaves the original's
  // at 0.
  copy->GetBehaviour<Probe>()->Poked.Invoke(3);
  EXPECT_EQ(copy->LocalPosition(), Vector3(1, 2, 0));
  EXPECT_EQ(copy->GetBehaviour<Probe>()->Friend, Find<Probe>("Outside"));
  EXPECT_EQ(copy->Child(0)->GetBehaviour<Probe>()->Pokes, 3);
  EXPECT_EQ(Find<Probe>("Inner")->Pokes, 0);
  EXPECT_EQ(Find<Probe>("Outside")->Pokes, 10);
}

TEST_F(SceneObjectTest, ChangingParentsKeepsTheWorldOrTheLocalPlacement) {
  OpenScene(
      R"([{"name": "Turned", "position": [10, 0], "rotation": 90, "scale": 2}, {"name": "Fish", "position": [10, 4]}])");
  const Ref<SceneObject> fish = Find("Fish");

  fish->SetParent(Find("Turned"));
  // The fish is 4 above the turned object. Undoing the quarter turn makes that (4, 0), and undoing
  // the scale of 2 makes it (2, 0).
  EXPECT_THAT(fish->LocalPosition(), IsNear(Vector3(2, 0, 0)));
  EXPECT_THAT(fish->LocalRotation(), IsNear(Vector3(0, 0, -90)));
  EXPECT_THAT(fish->WorldScale(), IsNear(Vector3(1)));
  Find("Turned")->SetLocalPosition({0, 0, 0});
  EXPECT_THAT(fish->Position(), IsNear(Vector3(0, 4, 0)));
  // A parent under its own child would close a circle, so it is refused.
  EXPECT_THROW(Find("Turned")->SetParent(fish), ArgumentError);

  // Keeping the local placement makes the local (2, 0) the position in the world.
  fish->SetParent({}, Keep::Local);
  EXPECT_THAT(fish->Position(), IsNear(Vector3(2, 0, 0)));
}

TEST_F(SceneObjectTest, RectanglesFollowTheirParentsSize) {
  OpenScene(R"([{"name": "Page", "rect": {"SizeDelta": [200, 100]}, "children": [
    {"name": "Frame", "rect": {"AnchorMin": 0, "AnchorMax": 1, "OffsetMin": [10, 10], "OffsetMax": [-10, -10]}, "children": [
      {"name": "Corner", "rect": {"AnchorMin": 1, "AnchorMax": 1, "Pivot": 1, "SizeDelta": 20, "AnchoredPosition": -5}}]}]}])");
  const Ref<RectTransform> corner = Find("Corner")->GetRect();
  // The page reaches to (100, 50), the frame with its margin of 10 to (90, 40), and the corner's
  // upper right, 5 further in, to (85, 35). Its size of 20 puts the lower left at (65, 15).
  EXPECT_THAT(corner->WorldCorners()[0], IsNear(Vector3(65, 15, 0)));

  Find("Page")->GetRect()->SetSize({400, 100});
  // A page 200 wider moves its right edge by 100, and the corner goes with it.
  EXPECT_THAT(corner->WorldCorners()[0], IsNear(Vector3(165, 15, 0)));
  corner->Owner().SetPosition({0, 0, 0});
  // The anchor is now at (190, 40), so a pivot at the origin lies (-190, -40) from it.
  EXPECT_THAT(corner->AnchoredPosition(), IsNear(Vector2(-190, -40)));
}

TEST_F(SceneObjectTest, GlobalsEndYoungestFirstAndStartAfreshWithEachApplication) {
  struct Elder {
    int Count = 0;
  };
  struct Youngster {
    // Reads the elder while the youngster is ending, which works only if the elder is still alive
    // by then.
    ~Youngster() { Console::Info(Format("elder {0}", Require(Global<Elder>::Find()).Count)); }
  };
  Global<Elder>::Get().Count = 5;
  Global<Youngster>::Get();
  Restart();
  EXPECT_EQ(TakeCalls(), "elder 5");
  // A count of 5 here would mean that the elder had outlived its application.
  EXPECT_EQ(Global<Elder>::Get().Count, 0);
}

}  // namespace
}  // namespace Engine
