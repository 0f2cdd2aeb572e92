/*
 * Manages the components an entity owns. Each add makes sure that the class is free, lets the
 * factory make and wake the component unless the caller brings one, and then lists it.
 * `_componentDict` lists all members, while `components` lists only those stored with the entity;
 * `EndInit` rebuilds the first from the second, and removal and disposal must update both.
 */
#include "framework/entities/entity.h"

#include "engine/core/console.h"
#include "engine/core/text.h"

namespace ObelModel {

std::shared_ptr<Component> Entity::AddComponent(const Type& type) {
  // Checked before the factory runs, so that a duplicate is not created, registered and woken in
  // vain.
  RequireVacancy(type);
  auto component = ComponentFactory::CreateWithParent(type, Share(*this), {}, IsFromPool());
  Attach(component);
  return component;
}

std::shared_ptr<Component> Entity::AddComponent(const Type& type, std::span<const Value> arguments) {
  RequireVacancy(type);
  auto component = ComponentFactory::CreateWithParent(type, Share(*this), arguments, IsFromPool());
  Attach(component);
  OnComponentAdded(type);
  return component;
}

std::shared_ptr<Component> Entity::AddComponent(const std::shared_ptr<Component>& component) {
  // Attaching comes first because it throws for a duplicate, and the component then still has its
  // old parent.
  Attach(component);
  component->SetParent(Share(*this));
  OnComponentAdded(component->GetType());
  return component;
}

std::shared_ptr<Component> Entity::GetComponent(const Type& type) const {
  // Compares the addresses of the `Type` objects, so a component is found only under its exact
  // class.
  const auto slot = std::ranges::find(_componentDict, &type, &Slot::Class);
  return slot != _componentDict.end() ? slot->Member : nullptr;
}

std::vector<std::shared_ptr<Component>> Entity::GetComponents() const {
  std::vector<std::shared_ptr<Component>> members;
  std::ranges::transform(_componentDict, std::back_inserter(members), &Slot::Member);
  return members;
}

void Entity::RemoveComponent(const Type& type) {
  const auto component = GetComponent(type);
  // `Dispose` zeroes the entity's id before it reaches the members, so a member that calls this
  // meanwhile changes nothing in the lists.
  if (IsDisposed() || !component) return;
  // Both lists drop the component before it is disposed, so its destroy systems no longer find it
  // through the entity. The local pointer keeps it alive until then.
  std::erase_if(_componentDict, [&](const Slot& slot) { return slot.Member == component; });
  std::erase(components, component);
  component->Dispose();
}

void Entity::EndInit() {
  Guarded([this] {
    // Starting empty lets the method run again without taking its own members for duplicates.
    _componentDict.clear();
    for (const auto& component : components) {
      RequireVacancy(Require(component).GetType());
      component->SetParent(Share(*this));
      _componentDict.push_back({&component->GetType(), component});
    }
    // Comes last so that the entity's deserialise systems find every member attached. A null or
    // duplicate member throws above and skips this step.
    ComponentWithId::EndInit();
  });
}

void Entity::Dispose() {
  if (IsDisposed()) return;
  const auto self = Share(*this);
  // The members are still attached here, so the entity's destroy systems can reach them.
  ComponentWithId::Dispose();
  // Walks a copy of the list, which stays valid if a member's disposal alters the entity. Each
  // call is guarded by itself, so that an error in one does not stop the rest.
  for (const auto& component : GetComponents()) Guarded([&] { component->Dispose(); });
  components.clear();
  _componentDict.clear();
}

void Entity::RequireVacancy(const Type& type) const {
  if (!GetComponent(type)) return;
  throw InvalidOperationError(
      Format("AddComponent, component already exist, id: {0}, component: {1}", Id, type.Name()));
}

void Entity::Attach(const std::shared_ptr<Component>& component) {
  const Type& type = Require(component).GetType();
  // Needed again after the early check, because awake systems may have added a component of this
  // class in between. For a component brought by the caller it is the only check.
  RequireVacancy(type);
  _componentDict.push_back({&type, component});
  // The marker is not derived from `Component`, so only a run-time cast can tell whether the class
  // carries it.
  if (dynamic_cast<ISerializeToEntity*>(component.get())) components.push_back(component);
}

// The form without awake arguments passes an empty list, which selects the overload that goes on
// to `OnComponentAdded`.
void Entity::Describe(TypeBuilder<Entity>& type) {
  using Added = const Type&;
  using Argument = const Value&;
  // Script code has no generic forms, so its adds take the generic road, awake arguments and filters included.
  type.Base<ComponentWithId>()
      .Constructor<int64_t>()
      .Method("AddComponent", [](Entity& self, Added added) { return self.AddComponent(added, {}); })
      .Method("AddComponent",
              [](Entity& self, Added added, Argument a) { return self.AddComponent(added, std::array{a}); })
      .Method("AddComponent", [](Entity& self, Added added, Argument a,
                                 Argument b) { return self.AddComponent(added, std::array{a, b}); })
      .Method("AddComponent", [](Entity& self, Added added, Argument a, Argument b,
                                 Argument c) { return self.AddComponent(added, std::array{a, b, c}); })
      .Method("AddComponent",
              [](Entity& self, const std::shared_ptr<Component>& added) { return self.AddComponent(added); })
      .Method("GetComponent", [](Entity& self, const Type& wanted) { return self.GetComponent(wanted); })
      .Method("GetComponents", &Entity::GetComponents)
      .Method("RemoveComponent", [](Entity& self, const Type& removed) { self.RemoveComponent(removed); });
}

void Scene::Describe(TypeBuilder<Scene>& type) {
  type.Base<Entity>().Constructor<int64_t>().Field("Name", &Scene::Name);
}

}  // namespace ObelModel
