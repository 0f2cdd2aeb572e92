#pragma once

#include "engine/scene/wired_event.h"
#include "engine/ui/pointer/pointer_event.h"
#include "framework/model.h"

namespace ObelModel {

/// Attaches plain callbacks to the events of the UI toolkit, as listeners added at run time.
class ActionHelper {
 public:
  /// A button's click, and an event trigger's entry. An empty action fails when the event is raised.
  static void Add(WiredEvent<>& buttonClickedEvent, const Action<>& action);
  static void Add(WiredEvent<PointerEvent>& triggerEvent, const Action<>& action);
  /// The value of a scroll view, and of a toggle. An empty action does nothing.
  static void Add(WiredEvent<Vector2>& rectEvent, const Action<Vector2>& action) { rectEvent.AddListener(action); }
  static void Add(WiredEvent<bool>& toggle, const Action<bool>& action) { toggle.AddListener(action); }

  static void Describe(TypeBuilder<ActionHelper>& type);
};

}  // namespace ObelModel
