#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/collections/multi_map.h"
#include "framework/entities/entity.h"
#include "framework/events/systems.h"

namespace ObelModel {

/// Marks an `IFilter`, and names the class of the entity whose `FilterComponent` is to load it.
class FilterAttribute : public BaseAttribute {
 public:
  const std::string ManagerTypeName;

  explicit FilterAttribute(std::string managerTypeName) : ManagerTypeName(std::move(managerTypeName)) {}

  static void Describe(TypeBuilder<FilterAttribute>& type);
};

class IFilter : public Reflected {
 public:
  /// The component classes of which an entity must have all.
  virtual std::vector<const Type*> GetFilter() const = 0;
};

template <class... T>
class AFilter : public IFilter {
 public:
  std::vector<const Type*> GetFilter() const override { return {&TypeOf<T>()...}; }
};

/// Knows which entities match each of the filters that are meant for its parent's class.
class FilterComponent final : public Component {
 public:
  using EntityList = std::vector<std::shared_ptr<Entity>>;

  /// Reads the filters anew. The entities stay filed as they are.
  void Load();

  /// Files the entity under every filter that it matches, even if it is already filed.
  void Add(const std::shared_ptr<Entity>& entity);
  void Remove(const std::shared_ptr<Entity>& entity);
  /// Forgets all entities.
  void Clear();

  void OnAddComponent(const std::shared_ptr<Entity>& entity, const Type& componentType);
  void OnRemoveComponent(const std::shared_ptr<Entity>& entity, const Type& componentType);

  /// The filter's own list, valid until the next change. It may be null or empty when no entity matches.
  const EntityList* GetByFilter(const Type& type) const { return _filterEntitys[type.Name()]; }

  static void Describe(TypeBuilder<FilterComponent>& type);

 private:
  void AddIfMatching(const std::shared_ptr<Entity>& entity, const std::string& filter);

  // A filter goes by the name of its class.
  UnOrderMultiMap<std::string, const Type*> _filterComponets;
  UnOrderMultiMap<const Type*, std::string> _componentFilters;
  UnOrderMultiMap<std::string, std::shared_ptr<Entity>> _filterEntitys;
  UnOrderMultiMap<std::shared_ptr<Entity>, std::string> _entityFilters;
};

/// An entity that reports its changes to the `FilterComponent` that is its parent's parent. Neither the plain
/// `AddComponent(Type)` nor disposal is reported; the form with arguments, which script code uses, is.
class FilterEntity : public Entity {
 public:
  using Entity::Entity;
  using Entity::RemoveComponent;

  void RemoveComponent(const Type& type) override;

 protected:
  void OnComponentAdded(const Type& type) override;

 private:
  std::shared_ptr<FilterComponent> Index() const;
};

class FilterAwakeSystem final : public ObjectSystem<FilterAwakeSystem, AwakeSystem<FilterComponent>> {
  void Awake(FilterComponent& self) override { self.Load(); }
};

class FilterLoadSystem final : public ObjectSystem<FilterLoadSystem, LoadSystem<FilterComponent>> {
  void Load(FilterComponent& self) override { self.Load(); }
};

}  // namespace ObelModel
