/*
 * Adapts callbacks without parameters to two kinds of UI event by wrapping each in a listener, and
 * registers these and the value-passing overloads under one name.
 */
#include "presentation/buttons/action_helper.h"

namespace ObelModel {

void ActionHelper::Add(WiredEvent<>& buttonClickedEvent, const Action<>& action) {
  // The action is captured by value, because the listener outlives this call.
  buttonClickedEvent.AddListener([action] { action(); });
}

void ActionHelper::Add(WiredEvent<PointerEvent>& triggerEvent, const Action<>& action) {
  triggerEvent.AddListener([action](const PointerEvent&) { action(); });
}

void ActionHelper::Describe(TypeBuilder<ActionHelper>& type) {
  // The address of an overloaded function is ambiguous, so the parameter types of each lambda
  // select the overload.
  type.Static("Add", [](WiredEvent<>& event, const Action<>& action) { Add(event, action); })
      .Static("Add", [](WiredEvent<PointerEvent>& event, const Action<>& action) { Add(event, action); })
      .Static("Add", [](WiredEvent<Vector2>& event, const Action<Vector2>& action) { Add(event, action); })
      .Static("Add", [](WiredEvent<bool>& event, const Action<bool>& action) { Add(event, action); });
}

}  // namespace ObelModel
