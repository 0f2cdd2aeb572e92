/*
 * Describes the attribute classes to reflection, giving their base, constructor arguments and
 * readable properties. The base matters beyond inheritance, as the event system indexes classes by
 * BaseAttribute.
 */
#include "framework/events/attributes.h"

namespace ObelModel {

void BaseAttribute::Describe(TypeBuilder<BaseAttribute>& type) {
  // AttributeType is computed from the object's own class, so a derived attribute reports itself
  // and not BaseAttribute.
  type.Base<Attribute>().Property("AttributeType", &BaseAttribute::AttributeType);
}

void EventAttribute::Describe(TypeBuilder<EventAttribute>& type) {
  // Inside this class, Type means the event id string and hides the reflection class of that name.
  type.Base<BaseAttribute>().Constructor<std::string>().Property("Type",
                                                                 [](EventAttribute& self) { return self.Type; });
}

void GMCodeAttribute::Describe(TypeBuilder<GMCodeAttribute>& type) {
  type.Base<BaseAttribute>()
      .Constructor<std::string, std::string>()
      .Property("CodeName", &GMCodeAttribute::CodeName)
      .Property("Desc", &GMCodeAttribute::Desc);
}

void HttpErrorAttribute::Describe(TypeBuilder<HttpErrorAttribute>& type) {
  type.Base<BaseAttribute>().Constructor<std::string>().Property("ErrorName", &HttpErrorAttribute::ErrorName);
}

void WebSocketOPAttribute::Describe(TypeBuilder<WebSocketOPAttribute>& type) {
  // Its base is Attribute, so this mark alone does not get a class into the event system's index.
  type.Base<Attribute>().Constructor<int>().Property("OPCode", &WebSocketOPAttribute::OPCode);
}

void EntityEventAttribute::Describe(TypeBuilder<EntityEventAttribute>& type) {
  type.Base<Attribute>().Constructor<int>().Property("ClassType", &EntityEventAttribute::ClassType);
}

}  // namespace ObelModel
