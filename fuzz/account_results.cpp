// Sends the input through the three doors of the message centre, with a subscriber on every event.

#include <cstdlib>

#include "engine/core/text.h"
#include "sdk/account/account_types.h"
#include "sdk/account/records/json_serializable.h"
#include "sdk/account/vesk_message_center.h"
#include "support/sandbox.h"

using namespace Nimbex::Vesk;

namespace {

/// Whatever was accepted must also be fit to be written.
Value WriteBack(std::span<const Value> arguments) { return Value::Of(arguments[0].As<JsonSerializable>().ToString()); }

// Walks the model and picks the static fields whose name ends in "Event" on types whose name
// starts with "Vesk". `Add` is found by reflection, so a new event of that form is covered without
// a change here.
void SubscribeToAllEvents() {
  for (const Type* type : Assembly::Model().Types()) {
    for (const FieldInfo& field : type->Members().Fields) {
      if (!field.IsStatic || !field.Name.ends_with("Event") || !type->Name().starts_with("Vesk")) continue;
      const MethodInfo& add = *field.ValueType->FindMethod("Add", 1);
      // The handler is wrapped in the parameter type of this event's own `Add`, so the one
      // function serves events of different delegate types.
      add.Invoke(field.Get({}), std::array{Value(*add.Parameters[0], std::make_shared<Value::Function>(&WriteBack))});
    }
  }
}

// Runs once, from the initialiser of a function-local static. The types have to be in the model
// before the subscribing, which finds the events there.
Sandbox& Start() {
  static auto* const sandbox = new Sandbox;
  AddAccountTypes(Assembly::Model());
  SubscribeToAllEvents();
  std::atexit([] { delete sandbox; });
  return *sandbox;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Sandbox& sandbox = Start();
  const std::string text(AsText({data, size}));
  SceneObject& centre = VeskMessageCenter::Instance()->Owner();

  centre.SendMessage("OnVeskMessage", std::array{Value::Of(text)});
  // The same bytes as well-formed Base64, which mutated input would seldom be by itself.
  centre.SendMessage("OnVeskMessage", std::array{Value::Of(Base64Encode({data, size}))});
  centre.SendMessage("OnWakeLogin", std::array{Value::Of(text)});
  const auto pieces = Split(text, "@&@");
  // "7@&@x" gives 7 and "x". Without a separator the first and the last piece are the same, so
  // "abc" gives the fallback 112 and "abc".
  VeskMessageCenter::OnVeskRet(TryParse<int32_t>(pieces.front()).value_or(112), pieces.back());
  sandbox.Step(4);
  return 0;
}
