/*
 * Checks listeners from scene files as they load and calls them by method name when their event
 * fires.
 */
#include "engine/scene/wired_event.h"

#include "engine/core/text.h"

namespace Engine {
namespace {

void CheckCall(const WiredCall& call) {
  if (!call.Target) return;
  const Type& type = call.Target->GetType();
  // Without written arguments the name alone is checked, as the number of the event's arguments is
  // not known here.
  const bool exists = call.Arguments.empty() ? !type.FindMethods(call.Method).empty()
                                             : type.FindMethod(call.Method, call.Arguments.size()) != nullptr;
  if (!exists) throw FormatError(Format("{0} has no method \"{1}\" for these arguments.", type.Name(), call.Method));
}

}  // namespace

void WiredCall::Invoke(std::span<const Value> eventArguments) const {
  if (!Target) return;
  const Type& type = Target->GetType();
  // A local, because the span below points at it until the method returns.
  const Value link = Value::Of(Link);
  const std::span<const Value> own = Link ? std::span(&link, 1) : std::span(Arguments);
  // The event's arguments are used only if some overload takes that many. An event with one
  // argument thus still calls a method without parameters, through the empty list.
  const bool passesEvent = own.empty() && type.FindMethod(Method, eventArguments.size());
  const std::span<const Value> arguments = passesEvent ? eventArguments : own;
  const MethodInfo* method = type.FindMethod(Method, arguments.size());
  if (!method) throw ArgumentError(Format("{0}.{1} does not take the event's arguments.", type.Name(), Method));
  method->Invoke(Value::Of(Target), arguments);
}

void WiredCall::Describe(TypeBuilder<WiredCall>& type) {
  type.Field("Target", &WiredCall::Target)
      .Field("Method", &WiredCall::Method)
      .Field("Arguments", &WiredCall::Arguments)
      .Field("Link", &WiredCall::Link)
      .AfterLoad(&CheckCall);
}

}  // namespace Engine
