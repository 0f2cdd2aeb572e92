#include "framework/events/event_handlers.h"

namespace ObelModel {

void EventIdType::Describe(TypeBuilder<EventIdType>& type) {
  type.StaticProperty("NumbericChange", [] { return std::string(NumbericChange); })
      .StaticProperty("ModelBtnClick", [] { return std::string(ModelBtnClick); })
      .StaticProperty("OnShareSuccess", [] { return std::string(OnShareSuccess); })
      .StaticProperty("OnShareFailed", [] { return std::string(OnShareFailed); })
      .StaticProperty("CloseDisplayWhenCapture", [] { return std::string(CloseDisplayWhenCapture); });
}

Task<> EventProxy::Handle(std::span<const Value> arguments) {
  _action({arguments.begin(), arguments.end()});
  co_return;
}

void EventProxy::Describe(TypeBuilder<EventProxy>& type) { type.Base<IEvent>().Constructor<Listener>(); }

}  // namespace ObelModel
