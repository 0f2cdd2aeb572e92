/*
 * Provides the fixture and the native types that the script tests share. Each type describes its
 * members through a TypeBuilder, the fixture adds the types to the model, and Run turns them into
 * bindings for a new domain. Tests and scripts then exchange values through the one global Probe,
 * which outlives the domains that use it. A domain has to be loaded and bound, with its delegate
 * shapes registered, before its main script runs.
 */
#pragma once

#include "engine/core/waits.h"
#include "engine/scene/wired_event.h"
#include "engine/script/script_json.h"
#include "support/engine_test.h"
#include "support/test_scripts.h"

namespace Engine {

enum class Mood { Calm = 1, Hungry = 2 };
OBEL_ENUM(Mood, Calm, Hungry);
// Plants has the same number as Mood's Calm, so picking an overload for an enum has to go by type
// and not by value.
enum class Diet { Plants = 1 };
OBEL_ENUM(Diet, Plants);

struct Fossil {
  std::string Name;
  int Age = 0;

  // The order of the fields here is also their order in JSON output.
  static void Describe(TypeBuilder<Fossil>& type) {
    type.Field("Name", &Fossil::Name).Field("Age", &Fossil::Age).Constructor<std::string, int>();
  }
};

/// A class with methods and no fields.
struct Tide {
  // Left out of Describe on purpose of the error cases: a script that reads or sets Level is told
  // that Tide has no such member or field.
  int Level = 0;

  int Rise(int by) { return Level += by; }

  static void Describe(TypeBuilder<Tide>& type) { type.Method("Rise", &Tide::Rise); }
};

struct Period : Attribute {
  std::string Name;

  explicit Period(std::string name) : Name(std::move(name)) {}

  static void Describe(TypeBuilder<Period>& type) {
    type.Base<Attribute>().Field("Name", &Period::Name).Constructor<std::string>();
  }
};

struct Bell : Behaviour {
  WiredEvent<> Rung;
  // Owned by the Bell alone, so a weak pointer to it tells when the Bell has been freed.
  std::shared_ptr<int> Life = std::make_shared<int>();

  static void Describe(TypeBuilder<Bell>& type) { type.Base<Behaviour>().Field("Rung", &Bell::Rung); }
};

/// What script code under test and the test have in common.
struct Probe {
  Value Any;
  // Described as a property without a setter: scripts can add and remove listeners but not assign
  // to it.
  Event<int> Counted;
  Action<int> OnCount;
  Callback<int(int, int)> Combine;
  Callback<Task<int>()> Fetch;
  // Run registers no shape that takes a bool, so assigning a script function here has to fail.
  Action<bool> Unregistered;
  // The tag makes this a different type from Action<int>, so it needs a convertor of its own,
  // which Run does not register.
  Callback<void(int), struct ProbeTag> Tagged;
  // Wait replaces the source on each call; resetting it drops the test's means of completing the
  // task.
  std::optional<CompletionSource<int>> Pending;
  std::weak_ptr<Fossil> Lent;

  static Probe& Get() { return Global<Probe>::Get(); }

  static void Describe(TypeBuilder<Probe>& type) {
    type.StaticProperty("It", &Get)
        .Field("Any", &Probe::Any)
        .Property("Counted", &Probe::Counted)
        .Field("OnCount", &Probe::OnCount)
        .Field("Combine", &Probe::Combine)
        .Field("Fetch", &Probe::Fetch)
        .Field("Unregistered", &Probe::Unregistered)
        .Field("Tagged", &Probe::Tagged)
        .Method("Count", [](Probe& self, int number) { self.OnCount(number); })
        .Static("Wait", [] { return Get().Pending.emplace().GetTask(); })
        .Static("Lend",
                [] {
                  auto fossil = std::make_shared<Fossil>();
                  // Only a weak pointer stays behind, so the caller becomes the owner and Lent
                  // expires when the script lets go.
                  Get().Lent = fossil;
                  return fossil;
                })
        .Static("Pick", [](int) { return std::string("int"); })
        .Static("Pick", [](float) { return std::string("float"); })
        .Static("Pick", [](std::string_view) { return std::string("text"); })
        .Static("Pick", [](Mood) { return std::string("mood"); })
        .Static("Pick", [](Diet) { return std::string("diet"); })
        .Static("Pick", [](Vector2) { return std::string("vector2"); })
        .Static("Pick", [](Vector3) { return std::string("vector3"); })
        .Static("Pick", [](const std::vector<std::string>&) { return std::string("list"); })
        .Static(
            "Pick", [](int, int last) { return std::to_string(last); }, 9)
        .Static(
            "Scale", [](int8_t number, int factor) { return number * factor; }, 2)
        .Static("Halve", [](double number, float by) { return number / by; })
        .Static("Tint", [](Color color) { return color; })
        .Static("Feel", [](Mood mood) { return mood; })
        .Static("Ages", [](const std::map<std::string, Fossil>& fossils) {
          std::map<int, std::vector<std::string>> names;
          for (const auto& [key, fossil] : fossils) names[fossil.Age].push_back(key + fossil.Name);
          return names;
        });
  }
};

class ScriptTest : public EngineTest {
 protected:
  ScriptTest() { Assembly::Model().Add<Bell, Diet, Fossil, Mood, Period, Probe, ScriptJson, Tide>(); }

  void TearDown() override {
    // The domain goes first, while the engine that its scripts refer to is still up.
    domain.reset();
    EngineTest::TearDown();
  }

  /// Runs `body` as the file "main.lua" of a new domain.
  Value Run(const std::string& body, std::vector<ScriptSource> others = {}) {
    others.push_back(TestScripts::Main(body));
    // Replaces the domain of an earlier Run, so no script globals carry over; what was stored in
    // Probe does.
    TestScripts::Load(domain.emplace(), others);
    DelegateShapes& shapes = domain->Delegates();
    shapes.RegisterMethod<>();
    shapes.RegisterMethod<int>();
    shapes.RegisterFunction<int, int, int>();
    shapes.RegisterFunction<Task<int>>();
    // Lets a script function serve as a WiredEvent listener by first turning it into an Action<>.
    shapes.RegisterConvertor<WiredEvent<>::Listener, Action<>>();
    domain->RegisterBindings(Assembly::Model());
    ScriptJson::RegisterRedirections(*domain);
    return TestScripts::RunMain(*domain);
  }

  /// Each expression is to be true.
  void ExpectAll(const std::string& prologue, std::initializer_list<const char*> expressions,
                 const std::vector<ScriptSource>& others = {}) {
    for (const char* expression : expressions) {
      SCOPED_TRACE(expression);
      // Each expression gets its own Run, prologue included, and a thrown error fails that
      // expression without ending the loop.
      EXPECT_NO_THROW(EXPECT_TRUE(Run(prologue + " return " + expression, others).As<bool>()));
    }
  }

  // Optional, so that a test can drop the domain early, even in the middle of a call.
  std::optional<ScriptDomain> domain;
};

}  // namespace Engine
