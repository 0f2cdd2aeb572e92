#include "launch/host/static_methods.h"

#include "support/engine_test.h"
#include "support/test_scripts.h"

namespace ObelModel {
namespace {

using StaticMethodTest = EngineTest;

struct Printer {
  static void Describe(TypeBuilder<Printer>& type) {
    type.Static("Print", [](const Value& a, const Value& b) { Console::Info(a.ToString() + " " + b.ToString()); });
  }
};

TEST_F(StaticMethodTest, ArgumentsThatACallLeavesOutKeepTheirLastValues) {
  const auto domain = std::make_shared<ScriptDomain>();
  TestScripts::Load(*domain,
                    {{"printer.lua", "local P = class('Test.Printer')\nfunction P.Print(a, b) print(a, b) end"}});
  ILStaticMethod interpreted(domain, "Test.Printer", "Print", 2);
  ReflectedStaticMethod compiled(TypeOf<Printer>(), "Print");

  for (IStaticMethod* method : std::initializer_list<IStaticMethod*>{&interpreted, &compiled}) {
    method->Run(Value::Of("a"), Value::Of("b"));
    method->Run(Value::Of("c"));
    method->Run();
    EXPECT_THROW(method->Run({}, {}, {}), IndexOutOfRangeError);
    EXPECT_THAT(TakeInfos(), ElementsAre("a b", "c b", "c b"));
  }
  EXPECT_THROW(ReflectedStaticMethod(TypeOf<Printer>(), "Scan"), KeyNotFoundError);
}

}  // namespace
}  // namespace ObelModel
