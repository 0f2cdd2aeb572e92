/*
 * Starts pointer routing from the handlers' constructor and describes the fields of an event as
 * properties.
 */
#include "engine/ui/pointer/pointer_event.h"

#include "engine/core/global.h"
#include "engine/ui/pointer/pointer_router.h"

namespace Engine {

// The call matters for its side effect: the router subscribes to input when it is constructed.
PointerHandler::PointerHandler() { Global<PointerRouter>::Get(); }

void PointerEvent::Describe(TypeBuilder<PointerEvent>& type) {
  type.Property("Position", &PointerEvent::Position)
      .Property("Delta", &PointerEvent::Delta)
      .Property("PressPosition", &PointerEvent::PressPosition)
      .Property("Hovered", &PointerEvent::Hovered)
      .Property("Dragged", &PointerEvent::Dragged)
      .Property("PressCamera", &PointerEvent::PressCamera);
}

}  // namespace Engine
