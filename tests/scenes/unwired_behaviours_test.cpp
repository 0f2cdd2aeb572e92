#include "scenes/stage_test.h"

namespace ObelModel {
namespace {

using UnwiredBehavioursTest = StageTest;

TEST_F(UnwiredBehavioursTest, WithNoFieldSetEachOneFailsWithErrorsAndNeverCrashes) {
  Assembly behaviours;
  AddSceneTypes(behaviours);
  for (const Type* type : behaviours.Types()) {
    if (!type->IsA(TypeOf<Behaviour>()) || !type->Shape().Create) continue;
    SCOPED_TRACE(type->Name());
    OpenStage(R"({"name": "Thing", "behaviours": [{"type": "BoxCollider"}, {"type": ")" + type->Name() + R"("}]})");
    const Value behaviour = Value::Of(Find("Thing")->GetBehaviour(*type));

    Player.Tap("Thing");
    DragBy("Thing", {1, 0});
    for (const MethodInfo& method : type->Members().Methods) {
      if (method.Accepts(0)) Guarded([&] { method.Invoke(behaviour); });
    }
    StepFor(0.5s);
  }
  EXPECT_THAT(TakeErrors(),
              testing::IsSupersetOf({HasSubstr("NullReferenceError"), HasSubstr("Share button is null!")}));
}

}  // namespace
}  // namespace ObelModel
