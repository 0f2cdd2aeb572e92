/*
 * Tests two jobs of the event system: running the systems of live components in passes, and
 * calling the handlers of named events. Actors write notes as their systems run, and Frame steps
 * once and takes the notes away, so an expected string shows the exact order. Starts come first,
 * then updates, then late updates. The passes a component joins are settled when it is added, but
 * its systems are looked up when its turn comes, and several tests rest on that difference.
 */
#include "engine/core/text.h"
#include "engine/core/waits.h"
#include "support/framework_test.h"

namespace ObelModel {
namespace {

struct Journal {
  std::vector<std::string> Lines;
};

void Note(std::string line) { Global<Journal>::Get().Lines.push_back(std::move(line)); }
std::string TakeNotes() { return Join(std::exchange(Global<Journal>::Get().Lines, {}), " "); }

class Actor : public Component {
 public:
  std::string Name;
  /// Runs in the next update only.
  std::function<void()> Deed;
};

class Understudy : public Actor {};

class ActorStartSystem final : public ObjectSystem<ActorStartSystem, StartSystem<Actor>> {
  void Start(Actor& self) override { Note("start:" + self.Name); }
};

class ActorUpdateSystem : public ObjectSystem<ActorUpdateSystem, UpdateSystem<Actor>> {
  void Update(Actor& self) override {
    Note(self.Name);
    // The field is emptied before the call, so a deed that throws does not run again, and one that
    // disposes its actor does not destroy the function being run.
    if (self.Deed) std::exchange(self.Deed, nullptr)();
  }
};

// Inherits a system without passing its own class to ObjectSystem. It is registered but does not
// run, or names would appear twice in a frame.
class UnmarkedSystem final : public ActorUpdateSystem {};

class ActorLateSystem final : public ObjectSystem<ActorLateSystem, LateUpdateSystem<Actor>> {
  void LateUpdate(Actor& self) override { Note("late:" + self.Name); }
};

class ActorEchoSystem final : public ObjectSystem<ActorEchoSystem, UpdateSystem<Actor>> {
  void Update(Actor& self) override { Note("echo:" + self.Name); }
};

class ActorLoadSystem final : public ObjectSystem<ActorLoadSystem, LoadSystem<Actor>> {
  void Load(Actor& self) override { Note("load:" + self.Name); }
};

// Derives from two kinds of system but serves as one. Run is the entry point for both, so a second
// use would note "two-faced" twice in the frame.
class TwoFacedSystem final : public ObjectSystem<TwoFacedSystem, UpdateSystem<Understudy>>, public IStartSystem {
  const Engine::Type& Type() const override { return TypeOf<Understudy>(); }
  void Run(Component& /*component*/) override { Note("two-faced"); }
  void Update(Understudy& /*self*/) override {}
};

class Greeter final : public AEvent<int64_t, std::string> {
 public:
  Task<> Run(int64_t count, std::string name) override {
    Note(Format("{0}x{1}", count, name));
    co_await NextFrame();
    Note("resumed");
    throw InvalidOperationError("Nobody hears this.");
  }

  static void Describe(TypeBuilder<Greeter>& type) {
    type.Base<IEvent>()
        .Attribute<EventAttribute>("Hello")
        .Attribute<EventAttribute>("Bye")
        .Attribute<UITypeAttribute>();
  }
};

struct Impostor {
  static void Describe(TypeBuilder<Impostor>& type) { type.Attribute<EventAttribute>("Hello"); }
};

class EventSystemTest : public FrameworkTest {
 protected:
  EventSystemTest() { Register<ActorStartSystem, ActorUpdateSystem, UnmarkedSystem, TwoFacedSystem, Greeter>(); }

  static std::shared_ptr<Actor> Cast(std::string name) {
    auto actor = ComponentFactory::Create<Actor>();
    actor->Name = std::move(name);
    return actor;
  }

  std::string Frame() {
    Step();
    return TakeNotes();
  }

  EventSystem& events = Game::EventSystem();
};

TEST_F(EventSystemTest, StartsComeFirstAndOnceAndLateUpdatesLast) {
  Cast("old");
  Register<ActorLateSystem>();
  Cast("new");
  // The actor "old" was made before the late system was registered, so it never joins that pass.
  EXPECT_EQ(Frame(), "start:old start:new old new late:new");
  EXPECT_EQ(Frame(), "old new late:new");
}

TEST_F(EventSystemTest, APassSeesWhatItsSystemsMakeAndDispose) {
  const auto a = Cast("a");
  const auto b = Cast("b");
  const auto c = Cast("c");
  Frame();

  // The pool hands `b` out again, which must not revive its old place.
  a->Deed = [&] {
    b->Dispose();
    EXPECT_EQ(Cast("d"), b);
    for (int i = 0; i < 100; ++i) Cast("")->Dispose();
    a->Dispose();
  };
  // The old place of b is skipped, while d, the same object cast anew, joins the running update
  // pass at its end. The starts of this frame are already over, so start:d follows in the next.
  EXPECT_EQ(Frame(), "a c d");
  EXPECT_EQ(Frame(), "start:d c d");
  events.Remove(c->InstanceId);
  EXPECT_EQ(Frame(), "d");
  EXPECT_THROW(events.Add(b), ArgumentError);
}

TEST_F(EventSystemTest, APassSurvivesWhateverASystemDoes) {
  Cast("a")->Deed = [] { throw InvalidOperationError("Stage fright."); };
  Cast("b")->Deed = [] { Register<ActorLoadSystem>(); };
  Cast("c")->Deed = &Game::Close;
  Cast("d");
  // The load system registered by b leaves no note, because all four actors are older than it. The
  // last one still gets its update after the game was closed.
  EXPECT_THAT(Frame(), testing::EndsWith("a b c d"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Stage fright.")));
}

TEST_F(EventSystemTest, ComponentsAfterARegistrationInAPassRunTheSystemsFoundThen) {
  Cast("a")->Deed = [] { Register<ActorEchoSystem>(); };
  Cast("b");
  Cast("c");
  // The systems of a were looked up before its deed registered the echo, so the echo begins with
  // b.
  EXPECT_EQ(Frame(), "start:a start:b start:c a b echo:b c echo:c");
}

TEST_F(EventSystemTest, SeveralSystemsOfAKindRunInTheirOrderEachOnItsOwn) {
  Register<ActorEchoSystem>();
  Cast("a")->Deed = [] { throw InvalidOperationError("Stage fright."); };
  Cast("b");
  EXPECT_EQ(Frame(), "start:a start:b a echo:a b echo:b");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Stage fright.")));
}

TEST_F(EventSystemTest, ASystemServesOneKindAndExactlyOneClass) {
  ComponentFactory::Create<Understudy>();
  EXPECT_EQ(Frame(), "two-faced");
  EXPECT_THROW(ActorStartSystem().Run(*New<Entity>()), InvalidCastError);
}

TEST_F(EventSystemTest, AnotherAssemblyRunsTheLoadSystemsAndDropsCallbacks) {
  Register<ActorLoadSystem>();
  Cast("a");
  const auto runs = RecordEvent("Hello");
  Assembly second;
  // Adding an assembly runs the load systems and drops callbacks registered by hand, such as the
  // one that fills runs. Greeter is found by its attributes and still answers.
  events.Add(DLLType::Editor, second.Add<Impostor>());
  EXPECT_THAT(TakeErrors(), ElementsAre("Impostor 没有继承IEvent"));

  events.Run("Hello", int64_t{1}, "you");
  EXPECT_EQ(TakeNotes(), "load:a 1xyou");
  EXPECT_THAT(*runs, IsEmpty());
  EXPECT_EQ(events.GetTypes(TypeOf<EventAttribute>()).back(), &TypeOf<Impostor>());
  EXPECT_THAT(events.GetTypes(TypeOf<UITypeAttribute>()), IsEmpty());
  EXPECT_THROW(events.Get(DLLType::Hotfix), KeyNotFoundError);
}

TEST_F(EventSystemTest, HandlersAreNotAwaitedAndFailInSilence) {
  events.RegisterEvent("Bye", New<EventProxy>([](const std::vector<Value>&) { throw ArgumentError("Nor this."); }));
  const auto runs = RecordEvent("Bye");
  events.Run("Bye", int64_t{2}, "fish");
  // Greeter takes an int64_t, so this int passes it over, as does the call without arguments. The
  // proxies accept both calls.
  events.Run("Bye", 3, "narrow");
  events.Run("Bye");
  events.Run("Nothing");
  EXPECT_EQ(TakeNotes(), "2xfish");
  EXPECT_EQ(Frame(), "resumed");
  EXPECT_THAT(*runs, ElementsAre("2,fish", "3,narrow", ""));
}

TEST_F(EventSystemTest, AHandlerThatAddsToItsOwnEventEndsTheRun) {
  events.RegisterEvent("Grow", New<EventProxy>([](const std::vector<Value>&) { RecordEvent("Grow"); }));
  const auto runs = RecordEvent("Grow");
  // Changing the handlers of an event during its own run makes Run throw before the recorder gets
  // its turn.
  EXPECT_THROW(events.Run("Grow"), InvalidOperationError);
  EXPECT_THAT(*runs, IsEmpty());
}

}  // namespace
}  // namespace ObelModel
