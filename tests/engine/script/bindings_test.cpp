/*
 * Runs short Lua scripts against native types and checks what passes between the two: member
 * access, overload choice, conversions, error messages, delegates and object lifetimes. A test
 * hands its script to Run or ExpectAll, then inspects what the script left in Probe, in the scene
 * or in the captured log. Scripts reach the shared object as Probe.It and C++ through
 * Probe::Get(), so one side can set a callback that the other invokes. Work put off to the frame
 * loop shows up only after Step or StepUntil.
 */
#include <thread>

#include "engine/script/script_test.h"

namespace Engine {
namespace {

using ScriptBindingsTest = ScriptTest;

// The Vector2 product (2, 4) is added to a Vector3 position, so z stays 0. The new name is "Sea"
// .. "Fish", which is why the lookups below ask for SeaFish. Finding the table entry again through
// Parent.Children[1] needs one identity per native object on the script side, and lists that count
// from 1.
TEST_F(ScriptBindingsTest, DrivesSceneObjectsThroughTheirDescriptions) {
  Run(R"(
    local fish = Engine.SceneObject.Create("Fish", SceneObject.Create("Sea"))
    fish.LocalPosition = fish.LocalPosition + Vector2(1, 2) * 2
    fish.Name = fish.Parent.Name .. fish.Name
    fish:AddBehaviour(Bell)
    assert(is(fish:GetBehaviour(Bell), Behaviour) and typeof(fish) == SceneObject)
    assert(({[fish] = true})[fish.Parent.Children[1]])
    fish:SetActive(false))");
  EXPECT_THAT(Find<Bell>("Sea/SeaFish")->Owner().LocalPosition(), IsNear(Vector3(2, 4, 0)));
  // Find has to reach inactive objects too, since the script has just switched this one off.
  EXPECT_FALSE(Find("SeaFish")->IsActiveSelf());
}

// Pick(1) fits both the int form and the longer form whose last value defaults to 9; the form that
// needs no default wins. An explicit nil still counts as an argument and selects the longer form,
// but is then replaced by the default, hence '9'. Scale(4) is 4 * 2, and 4.0 passes as an integer
// because it has no fraction. The Halve sum is -1.5 + 3.
TEST_F(ScriptBindingsTest, PicksTheOverloadThatFitsBestAndFillsInDefaults) {
  ExpectAll("local Pick = Probe.Pick",
            {"Pick(1) == 'int'", "Pick(1.5) == 'float'", "Pick('Calm') == 'text'", "Pick(Mood.Calm) == 'mood'",
             "Pick(Diet.Plants) == 'diet'", "Pick(Vector2()) == 'vector2'", "Pick(Vector3()) == 'vector3'",
             "Pick({'a'}) == 'list'", "Pick(1, 2) == '2'", "Pick(1, nil) == '9'", "Probe.Scale(4) == 8",
             "Probe.Scale(4.0, 3) == 12", "Probe.Halve(-3, 2) + Probe.Halve(1.5, 0.5) == 1.5"});
}

// Ages groups its input by age in key order: a with Fossil x and b with Fossil y are both 5, so
// entry 5 is {"ax", "by"}. The echo function sends a value through the native field Any and back:
// 1 << 40 needs more than 32 bits, and a string must not be cut at its zero byte. A colour given
// as three numbers gets alpha 1.
TEST_F(ScriptBindingsTest, ConvertsValuesBothWays) {
  ExpectAll("local function echo(value) Probe.It.Any = value return Probe.It.Any end",
            {"Probe.Tint('#FF000000') == Color(1, 0, 0, 0)", "Probe.Tint({0, 1, 0}).a == 1",
             "Probe.Feel('Hungry') == Mood.Hungry", "Probe.Feel(1) == Mood.Calm", "Mood(2) == Mood.Hungry",
             "(Mood.Calm | Mood.Hungry).Number == 3", "'so ' .. Mood.Calm == 'so Calm'",
             "Probe.Ages({a = Fossil('x', 5), b = {Name = 'y', Age = 5}})[5][2] == 'by'", "Fossil{Age = 3}.Age == 3",
             "echo({1, {k = 'v'}})[2].k == 'v'", "echo(1 << 40) == 1 << 40", "echo('a\\0b') == 'a\\0b'",
             "echo(print) == print", "echo(Fossil) == Fossil", "echo(Vector3(3, 0, 4)):Length() == 5",
             "echo(false) == false", "echo(nil) == nil", "Tide():Rise(2) == 2"});
}

TEST_F(ScriptBindingsTest, ReportsEachMistakeWithItsFileAndLine) {
  // Some cases rest on limits: 300 is outside the int8_t range of -128 to 127. In standard Lua
  // "return f()" is a tail call that reuses its frame and would loop forever; here it has to end
  // in a stack overflow like the case before it. The OnCount case recurses through native code,
  // since Count invokes the callback that calls Count.
  const std::pair<const char*, const char*> cases[] = {
      {"Probe.Scale('4')", "Probe.Scale, argument 1: Cannot convert text to"},
      {"Probe.Scale(1.5)", "Cannot convert the number 1.5"},
      {"Probe.Scale(300)", "300 does not fit"},
      {"Probe.Scale(1, 2, 3)", "takes 2 arguments, not 3"},
      {"Probe.Feel(Diet.Plants)", "Cannot convert Diet to Mood"},
      {"Probe.Pick(true)", "No form of Probe.Pick takes (a boolean)"},
      {"Probe.Ages({a = {Weight = 1}})", "Fossil has no field \"Weight\""},
      {"Probe.It.Count(1)", "call it with ':'"},
      {"Probe.It.Count(Fossil(), 1)", "Cannot convert Fossil to Probe"},
      {"Probe.It.Counted = 1", "Counted is read-only"},
      {"local _ = Fossil().Nmae", "Fossil has no member \"Nmae\""},
      {"local _ = Tide().Levle", "Tide has no member \"Levle\""},
      {"Tide().Level = 1", "Tide has no field \"Level\""},
      {"local _ = Mood.Sad", "Mood has no static member \"Sad\""},
      {"local _ = Fosil", "\"Fosil\" is not defined"},
      {"score = 1", "declare it with local"},
      {"Bell()", "cannot own a Bell"},
      {"local t = {} t[1] = t Probe.It.Any = t", "holds itself"},
      {"error('stuck')", "stuck"},
      {"error({})", "table"},
      {"local v = Vector2() + {x = {}}", "arithmetic"},
      {"local function f() return 1 + f() end f()", "stack overflow"},
      {"local function f() return f() end f()", "stack overflow"},
      {"Probe.It.OnCount = function(n) Probe.It:Count(n) end Probe.It:Count(1)", "too deeply"},
      {"Probe.It.Unregistered = function() end", "The delegate shape (bool) -> nothing is not registered"},
      {"Probe.It.Tagged = function() end", "No delegate convertor"},
      {"await(1)", "await takes a task"},
      {"table.sort({1, 2}, function() await(Waits.NextFrame()) end)", "cannot wait"},
  };
  for (const auto& [mistake, complaint] : cases) {
    EXPECT_THAT([&] { Run(std::string("\n") + mistake); },
                testing::ThrowsMessage<ScriptError>(testing::AllOf(StartsWith("main.lua:2: "), HasSubstr(complaint))))
        << mistake;
  }
}

TEST_F(ScriptBindingsTest, TracesAnErrorThroughTheScriptsFiles) {
  try {
    Run("\n\nreturn require('sea.deep').Dive()",
        {{"sea/deep.lua", "return {Dive = function()\nlocal depth\nreturn depth.x end}"}});
    // Reached only if Run does not throw; without it the test would pass with no error at all.
    FAIL();
  } catch (const ScriptError& error) {
    EXPECT_STREQ(error.what(), "sea/deep.lua:3: attempt to index a nil value (local 'depth')");
    EXPECT_THAT(error.StackTrace(), StartsWith("at Dive (sea/deep.lua:3)\nat run (main.lua:3)"));
  }
}

TEST_F(ScriptBindingsTest, OffersNoWayOutOfTheInterpreter) {
  // Reading an undefined global raises an error, so a failed pcall means that the name is absent.
  ExpectAll("local function lacks(name) return not pcall(function() return _G[name] end) end",
            {"lacks'io' and lacks'os' and lacks'package' and lacks'debug' and lacks'coroutine'",
             "lacks'load' and lacks'loadfile' and lacks'dofile' and string.dump == nil",
             "getmetatable(Fossil()) == 'Fossil'"});

  // This domain is loaded without RegisterBindings, so even a type that the model knows stays
  // undefined for the script.
  TestScripts::Load(domain.emplace(), {TestScripts::Main("return Probe")});
  EXPECT_THAT([&] { TestScripts::RunMain(*domain); }, ThrowsWith("\"Probe\" is not defined"));
}

TEST_F(ScriptBindingsTest, TreatsOneFunctionAsOneListener) {
  Run(R"(
    local tally = {sum = 0}
    function tally:Add(n) self.sum = self.sum + n print(self.sum) end
    local function once(n) print("once") Probe.It.Counted:Remove(once) end
    Probe.It.Counted:Add(once)
    Probe.It.Counted:Add(bind(tally, tally.Add))
    Probe.It.OnCount = function() Probe.It.Counted:Remove(bind(tally, tally.Add)) end
    local same = Probe.It.OnCount
    Probe.It.OnCount = same
    assert(Probe.It.OnCount == same))");
  // The first listener prints "once" and removes itself, yet the tally behind it must still be
  // reached and print 2. The next call prints 2 + 3 = 5. OnCount then removes the tally with a
  // newly made bind, which works only if two binds of the same object and function count as equal.
  Probe::Get().Counted(2);
  Probe::Get().Counted(3);
  Probe::Get().OnCount(0);
  EXPECT_THAT(TakeInfos(), ElementsAre("once", "2", "5"));
  EXPECT_TRUE(Probe::Get().Counted.IsEmpty());
}

TEST_F(ScriptBindingsTest, CallsCallbacksInBothDirections) {
  Probe::Get().Combine = [](int a, int b) { return a - b; };
  // The local inner keeps the native callback after the field is overwritten, so Combine(5, 2) is
  // (5 - 2) * 10 = 30. With a = 0 the expression yields false, which cannot become an int.
  Run("local inner = Probe.It.Combine\nProbe.It.Combine = function(a, b) return a > 0 and inner(a, b) * 10 end");
  EXPECT_EQ(Probe::Get().Combine(5, 2), 30);
  EXPECT_THAT([] { Probe::Get().Combine(0, 0); }, ThrowsWith<ScriptError>("main.lua:2: InvalidCastError"));
}

TEST_F(ScriptBindingsTest, AConvertorFromAnotherShapeFailsOnlyWhenInvoked) {
  DelegateShapes shapes;
  shapes.RegisterMethod<int>();
  // Tagged takes an int, but its convertor goes by way of Action<bool>. Convert still succeeds;
  // the mismatch surfaces when the delegate is called with 1.
  shapes.RegisterConvertor<decltype(Probe::Tagged), Action<bool>>();
  const Value converted =
      shapes.Convert([](std::span<const Value>) { return Value(); }, TypeOf<decltype(Probe::Tagged)>());
  EXPECT_THROW(converted.As<decltype(Probe::Tagged)>()(1), InvalidCastError);
}

// The listener is stored in bell.Rung and itself holds bell and rung, a cycle through native and
// script memory. Only this listener captures lent, so Lent expiring proves that the closure was
// collected, while Life expiring proves that the Bell is gone.
TEST_F(ScriptBindingsTest, FreesADestroyedObjectWhoseOwnListenerHoldsIt) {
  Run(R"(
    local object = SceneObject.Create("Bell")
    local bell, lent = object:AddBehaviour(Bell), Probe.Lend()
    local rung = bell.Rung
    rung:AddListener(function() print(bell, rung, lent) end)
    Probe.It.OnCount = function()
      print(exists(bell), bell, pcall(rung.Invoke, rung) or false)
      object:SetActive(true)
    end)");
  const std::weak_ptr life = Find<Bell>("Bell")->Life;
  Find("Bell")->Destroy();
  Step();
  EXPECT_TRUE(life.expired());
  StepUntil([] { return Probe::Get().Lent.expired(); });

  // The callback still holds bell and rung, which now stand for a destroyed object. The "or false"
  // cuts the results of pcall to one value, so its message is not printed.
  EXPECT_THAT([] { Probe::Get().OnCount(0); }, ThrowsWith("main.lua:8: NullReferenceError"));
  EXPECT_THAT(TakeInfos(), ElementsAre("false Bell (destroyed) false"));
}

TEST_F(ScriptBindingsTest, WhatOutlivesTheDomainDoesNothing) {
  Run(R"(
    Probe.It.OnCount = function() print("counted") end
    Probe.It.Combine = function() return 1 end
    Probe.It.Fetch = function() return 1 end
    Probe.It.Any = Main()
    await(Probe.Wait())
    print("resumed"))");
  // From here on Probe holds delegates, a pending wait and a script object whose domain is gone. A
  // call without a result is ignored, one for an int returns 0, and one for a task returns an
  // Abandoned task instead of one that stays pending.
  domain.reset();

  Probe& probe = Probe::Get();
  probe.OnCount(1);
  probe.Pending->TrySetResult(1);
  EXPECT_EQ(probe.Combine(1, 2), 0);
  EXPECT_EQ(probe.Fetch().Status(), TaskStatus::Abandoned);
  EXPECT_FALSE(probe.Any.As<ScriptObject>().FindMethod("Run"));
  EXPECT_THAT(TakeInfos(), IsEmpty());
}

TEST_F(ScriptBindingsTest, FinishesACallDuringWhichTheDomainIsDropped) {
  // The callback destroys the domain while the script that led to it is still on the stack. The
  // script then goes on to use ScriptJson and Main, so the running call has to keep alive what it
  // needs.
  Probe::Get().OnCount = [this](int) { domain.reset(); };
  EXPECT_EQ(Run("Probe.It:Count(0) return ScriptJson.ToObject(Main, '{\"n\": 4}').n").As<int>(), 4);
}

TEST_F(ScriptBindingsTest, BringsCallsFromOtherThreadsToTheFrameLoop) {
  Run("Probe.It.OnCount = function(n) print(n) end");
  // The join ensures that the call is over before the log is read, so an empty log means the
  // script was queued for Step and did not run on this thread.
  std::jthread([listener = std::exchange(Probe::Get().OnCount, nullptr)] { listener(7); }).join();
  EXPECT_THAT(TakeInfos(), IsEmpty());
  Step();
  EXPECT_THAT(TakeInfos(), ElementsAre("7"));
}

}  // namespace
}  // namespace Engine
