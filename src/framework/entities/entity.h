#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/entities/component.h"
#include "framework/entities/component_factory.h"

namespace ObelModel {

/// Marks a component class that is stored with its entity.
class ISerializeToEntity {};

/// A component that owns at most one component of each class. Classes are compared exactly: a component is not
/// found under its base.
class Entity : public ComponentWithId {
 public:
  using ComponentWithId::ComponentWithId;

  /// Makes a component, pooled if the entity is, and runs the awake systems that take exactly these argument types.
  /// While they run, the entity does not list it yet. A second one of a class throws `InvalidOperationError`.
  template <std::derived_from<Component> K, class... Arguments>
  std::shared_ptr<K> AddComponent(Arguments... arguments) {
    RequireVacancy(TypeOf<K>());
    auto component = ComponentFactory::CreateWithParent<K, Arguments...>(Share(*this), arguments..., IsFromPool());
    Attach(component);
    OnComponentAdded(TypeOf<K>());
    return component;
  }
  /// Unlike the other forms, this one is not followed by `OnComponentAdded`.
  std::shared_ptr<Component> AddComponent(const Type& type);
  /// The generic form for a class and awake arguments known only at run time, as script code adds components.
  std::shared_ptr<Component> AddComponent(const Type& type, std::span<const Value> arguments);
  /// Takes over a component that its maker has already registered.
  std::shared_ptr<Component> AddComponent(const std::shared_ptr<Component>& component);

  /// Null when there is none.
  template <std::derived_from<Component> K>
  std::shared_ptr<K> GetComponent() const {
    return std::static_pointer_cast<K>(GetComponent(TypeOf<K>()));
  }
  std::shared_ptr<Component> GetComponent(const Type& type) const;
  /// In the order in which they were added.
  std::vector<std::shared_ptr<Component>> GetComponents() const;

  /// Detaches and disposes the component, if there is one.
  template <std::derived_from<Component> K>
  void RemoveComponent() {
    RemoveComponent(TypeOf<K>());
  }
  virtual void RemoveComponent(const Type& type);

  /// Attaches the components that a deserialiser has listed. Errors are logged.
  void EndInit() override;
  /// Disposes the entity first, then each of its components.
  void Dispose() override;

  static void Describe(TypeBuilder<Entity>& type);

 protected:
  /// Follows every form of `AddComponent` but the one that takes a `Type`.
  virtual void OnComponentAdded(const Type& /*type*/) {}

  /// The members that are stored with the entity.
  std::vector<std::shared_ptr<Component>> components;

 private:
  struct Slot {
    const Type* Class;
    std::shared_ptr<Component> Member;
  };

  void RequireVacancy(const Type& type) const;
  void Attach(const std::shared_ptr<Component>& component);

  /// An entity has few components, so searching a list beats hashing.
  std::vector<Slot> _componentDict;
};

/// A named entity. `Game::Scene` is the root of all others.
class Scene final : public Entity {
 public:
  std::string Name;

  using Entity::Entity;

  static void Describe(TypeBuilder<Scene>& type);
};

}  // namespace ObelModel
