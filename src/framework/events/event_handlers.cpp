/*
 * Publishes the event ids to reflection and implements EventProxy, which lets a plain callback
 * serve as an event handler.
 */
#include "framework/events/event_handlers.h"

#include "engine/core/console.h"
#include "engine/script/script_error.h"

namespace ObelModel {

void EventIdType::Describe(TypeBuilder<EventIdType>& type) {
  type.StaticProperty("NumbericChange", [] { return std::string(NumbericChange); })
      .StaticProperty("ModelBtnClick", [] { return std::string(ModelBtnClick); })
      .StaticProperty("OnShareSuccess", [] { return std::string(OnShareSuccess); })
      .StaticProperty("OnShareFailed", [] { return std::string(OnShareFailed); })
      .StaticProperty("CloseDisplayWhenCapture", [] { return std::string(CloseDisplayWhenCapture); });
}

Task<> EventProxy::Handle(std::span<const Value> arguments) {
  try {
    // The callback gets its own copy of the arguments, because the span is valid only during this
    // call and a script may keep the list.
    _action({arguments.begin(), arguments.end()});
  } catch (const ScriptError& error) {
    // The event system drops a handler's failure, which would hide the mistake from the script's author.
    Console::Exception(error);
  }
  co_return;
}

void EventProxy::Describe(TypeBuilder<EventProxy>& type) { type.Base<IEvent>().Constructor<Listener>(); }

}  // namespace ObelModel
