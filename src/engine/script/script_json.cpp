/*
 * Converts between JSON text and values, for script code as well as for the host. Once redirected,
 * the two-argument `ToObject` lets the domain build script classes and leaves other types to the
 * record reader.
 */
#include "engine/script/script_json.h"

#include "engine/core/records.h"
#include "engine/script/script_domain.h"

namespace Engine {

Value ScriptJson::ToObject(std::string_view text) { return ToObject(TypeOf<Value>(), text); }

Value ScriptJson::ToObject(const Type& type, std::string_view text) {
  return RecordReader(RecordReader::UnknownFields::Skip).Read(Json::Parse(text), type);
}

std::string ScriptJson::ToJson(const Value& value) {
  // The qualifier is needed, because the member of the same name hides the free function.
  return Engine::ToJson(value.Is<ScriptObject>() ? value.As<ScriptObject>().Snapshot() : value).Dump();
}

void ScriptJson::RegisterRedirections(ScriptDomain& domain) {
  // Looks for two parameters, so the overload that takes only text stays as it is.
  const MethodInfo& toObject = Require(TypeOf<ScriptJson>().FindMethod("ToObject", 2));
  domain.RegisterRedirection(toObject, [](const ScriptDomain& running, std::span<const Value> arguments) {
    const Type& type = arguments[0].As<Type>();
    const std::string& text = arguments[1].As<std::string>();
    // Compares addresses, so a client type that merely shares its full name with a script class is
    // read as a record.
    const bool isScriptClass = running.FindType(type.FullName()) == &type;
    return isScriptClass ? running.CreateInstance(type, ToObject(text)) : ToObject(type, text);
  });
}

void ScriptJson::Describe(TypeBuilder<ScriptJson>& type) {
  type.Static("ToObject", [](std::string_view text) { return ToObject(text); })
      .Static("ToObject", [](const Type& kind, std::string_view text) { return ToObject(kind, text); })
      // As an object, so that the instances inside a plain table are copied too.
      .Static("ToJson", [](const std::shared_ptr<ScriptObject>& object) { return ToJson(Value::Of(object)); });
}

}  // namespace Engine
