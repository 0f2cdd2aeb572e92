#pragma once

#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "framework/model.h"

namespace ObelModel {

/// Base of the attributes by which classes are registered. The event system files a class under the `AttributeType`
/// of the first one that it carries.
class BaseAttribute : public Attribute {
 public:
  const Type& AttributeType() const { return GetType(); }

  static void Describe(TypeBuilder<BaseAttribute>& type);
};

/// The attributes of kind `A` that the class itself carries, in their declared order.
template <class A>
std::vector<std::shared_ptr<A>> AttributesOf(const Type& type) {
  std::vector<std::shared_ptr<A>> found;
  for (const auto& attribute : type.Attributes()) {
    if (auto match = std::dynamic_pointer_cast<A>(attribute)) found.push_back(std::move(match));
  }
  return found;
}

/// Marks a system; `ObjectSystem` puts it on a class.
class ObjectSystemAttribute : public BaseAttribute {};

/// Marks an `IEvent` as a handler of one event id. A class may carry several.
class EventAttribute : public BaseAttribute {
 public:
  const std::string Type;

  explicit EventAttribute(std::string type) : Type(std::move(type)) {}

  static void Describe(TypeBuilder<EventAttribute>& type);
};

// Only the hot-update assembly reads the remaining attributes.

class UIFactoryAttribute : public BaseAttribute {};
class UITypeAttribute : public BaseAttribute {};

class GMCodeAttribute : public BaseAttribute {
 public:
  const std::string CodeName;
  const std::string Desc;

  GMCodeAttribute(std::string codeName, std::string desc) : CodeName(std::move(codeName)), Desc(std::move(desc)) {}

  static void Describe(TypeBuilder<GMCodeAttribute>& type);
};

class HttpErrorAttribute : public BaseAttribute {
 public:
  const std::string ErrorName;

  explicit HttpErrorAttribute(std::string errorName) : ErrorName(std::move(errorName)) {}

  static void Describe(TypeBuilder<HttpErrorAttribute>& type);
};

class WebSocketOPAttribute : public Attribute {
 public:
  int OPCode;

  explicit WebSocketOPAttribute(int opCode) : OPCode(opCode) {}

  static void Describe(TypeBuilder<WebSocketOPAttribute>& type);
};

class EntityEventAttribute : public Attribute {
 public:
  const int ClassType;

  explicit EntityEventAttribute(int classType) : ClassType(classType) {}

  static void Describe(TypeBuilder<EntityEventAttribute>& type);
};

}  // namespace ObelModel
