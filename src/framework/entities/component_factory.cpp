#include "framework/entities/component_factory.h"

#include "framework/game.h"

namespace ObelModel {

std::shared_ptr<Component> ComponentFactory::Prepare(const Type& type, const Order& order) {
  auto component =
      order.FromPool ? Require(Game::ObjectPool()).Fetch(type) : type.Create().As<std::shared_ptr<Component>>();
  Events().Add(component);
  if (order.Parent) component->SetParent(*order.Parent);
  if (auto* withId = dynamic_cast<ComponentWithId*>(component.get()))
    withId->Id = order.Id.value_or(withId->InstanceId);
  return component;
}

EventSystem& ComponentFactory::Events() { return Game::EventSystem(); }

void ComponentFactory::Describe(TypeBuilder<ComponentFactory>& type) {
  const auto createWithParent = [](const Type& made, const std::shared_ptr<Component>& parent, bool fromPool) {
    return CreateWithParent(made, parent, fromPool);
  };
  const auto create = [](const Type& made, bool fromPool) { return Build<Component>(made, {.FromPool = fromPool}); };
  const auto createWithId = [](const Type& made, int64_t id, bool fromPool) {
    return Build<Component>(made, {.FromPool = fromPool, .Id = id});
  };
  type.Static("CreateWithParent", createWithParent, true)
      .Static("Create", create, true)
      .Static("CreateWithId", createWithId, true);
}

}  // namespace ObelModel
