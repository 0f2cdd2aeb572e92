/*
 * Checks classes that scripts declare with class(): how the host finds them by full name, how they
 * inherit and carry attributes, and how JSON becomes their instances. The tests share the Zoo
 * sources, a base class and one derived from it. Types and static methods can be looked up as soon
 * as the scripts are loaded, while invoking a method first runs the file that declares it.
 */
#include "engine/script/script_test.h"

namespace Engine {
namespace {

using ScriptClassesTest = ScriptTest;

// The derived class is listed before its base, so the base has to be brought in on demand. The
// print in animal.lua reveals when that file runs. Fields says which class a nested JSON value
// becomes, with {Animal} standing for a list.
const std::vector<ScriptSource> Zoo = {
    {"a/trilobite.lua", R"(
local Trilobite = class("Zoo.Trilobite", Animal, Period("Cambrian"))
Trilobite.Fields = {Mate = Trilobite, Young = {Animal}}
function Trilobite:Construct(name) Animal.Construct(self, name) self.Legs = 30 end
function Trilobite:ToString() return "<" .. self.Name .. ">" end)"},
    {"animal.lua", R"(
local Animal = class("Zoo.Animal")
print("declared")
function Animal:Construct(name) self.Name = name end
function Animal:Greet() return "I am " .. self.Name end
function Animal.Add(a,
                    b) return a + b end)"},
};

TEST_F(ScriptClassesTest, ClassesAreFoundByNameAndInherit) {
  ExpectAll("local t = Trilobite('Tri')",
            {"t:Greet() == 'I am Tri' and t.Legs == 30", "is(t, Zoo.Animal) and not is(Animal(), Trilobite)",
             "is(Trilobite, Animal) and typeof(t) == Trilobite", "tostring(t) == '<Tri>'",
             "tostring(Animal()) == 'Zoo.Animal'", "attributes(Trilobite, Period)[1].Name == 'Cambrian'",
             "#attributes(Animal) == 0"},
            Zoo);
  EXPECT_EQ(domain->FindType("Zoo.Trilobite")->FindAttribute<Period>()->Name, "Cambrian");
}

TEST_F(ScriptClassesTest, StaticMethodsAreFoundBeforeAnyCodeHasRun) {
  TestScripts::Load(domain.emplace(), Zoo);
  const Type& trilobite = Require(domain->FindType("Zoo.Trilobite"));
  EXPECT_THAT(domain->LoadedTypes(), ElementsAre(domain->FindType("Zoo.Animal"), &trilobite));
  EXPECT_FALSE(domain->FindType("Animal"));
  // The parameter count has to match, and Greet is declared with ':', so it is not static even
  // though 0 fits its written parameters. Add is found through the base class.
  EXPECT_FALSE(domain->FindStaticMethod(trilobite, "Add", 1));
  EXPECT_FALSE(domain->FindStaticMethod(trilobite, "Greet", 0));
  const ScriptMethod add = domain->FindStaticMethod(trilobite, "Add", 2);
  EXPECT_THAT(TakeInfos(), IsEmpty());

  EXPECT_EQ(add.Invoke(std::array{Value::Of(2), Value::Of(3)}).As<int>(), 5);
  EXPECT_THAT(TakeInfos(), ElementsAre("declared"));
}

TEST_F(ScriptClassesTest, RefusesDeclarationsThatTheHostCouldNotFollow) {
  // Each text becomes bad.lua, which main.lua requires; the last one requires itself while it is
  // still running.
  const std::pair<const char*, const char*> cases[] = {
      {"do local A = class('A') end", "at the start of a line"},
      {"local Base = Animal\nlocal A = class('A', Base)", "must follow its name"},
      {"local A = class('A', Fossil)", "has no adaptor"},
      {"require 'bad'", "needed before it has run"},
  };
  for (const auto& [text, complaint] : cases) {
    EXPECT_THAT([&] { Run("require 'bad'", {{"bad.lua", text}, Zoo[1]}); }, ThrowsWith<ScriptError>(complaint));
  }
}

TEST_F(ScriptClassesTest, JsonBecomesInstancesOfScriptClassesAndRecords) {
  // Construct has to run before the JSON is applied: it sets Legs to 30, and run later its nil
  // name would erase "A". The key Greet must not hide the method. A script instance is written
  // with sorted keys and without its null Mate, a Fossil in the order of its description.
  ExpectAll(R"(local t = ScriptJson.ToObject(Trilobite,
                 '{"Name": "A", "Greet": 1, "Mate": {"Name": "B", "Mate": null}, "Young": [{"Name": "C"}]}'))",
            {"t:Greet() == 'I am A' and t.Legs == 30", "is(t.Mate, Trilobite) and t.Young[1]:Greet() == 'I am C'",
             R"(ScriptJson.ToJson({t.Mate, 1.5}) == '[{"Legs":30,"Name":"B"},1.5]')",
             R"(ScriptJson.ToObject(Fossil, '{"Age": 4, "Other": 1}').Age == 4)",
             R"(ScriptJson.ToJson(Fossil("x", 1)) == '{"Name":"x","Age":1}')",
             R"(ScriptJson.ToObject('{"a": [true]}').a[1])", "not pcall(ScriptJson.ToObject, Trilobite, '3')"},
            Zoo);
}

}  // namespace
}  // namespace Engine
