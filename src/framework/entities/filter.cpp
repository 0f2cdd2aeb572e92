/*
 * Keeps lists of the entities that own all the component classes a filter asks for. Load fills one
 * pair of maps, from filter name to needed classes and back; Add and OnAddComponent fill a second
 * pair, from filter name to matching entities and back. Both directions of a pair have to change
 * together. FilterEntity passes its component changes on to the FilterComponent two levels up, so
 * the lists follow without a full rescan.
 */
#include "framework/entities/filter.h"

#include "engine/core/members.h"
#include "framework/game.h"
#include "framework/log.h"

namespace ObelModel {
namespace {

/// The component classes that the filter class needs, or nothing when it is no filter. A class of script code cannot
/// name `IFilter` as its interface, since the interpreter adapts only a few interfaces to script code, so one is a
/// filter when it has a method `GetFilter`.
std::optional<std::vector<const Type*>> NeededBy(const Type& type) {
  // GetFilter is called on an object in both forms, so the filter class is instantiated just to be
  // asked.
  const Value filter = type.Create();
  if (const auto* compiled = static_cast<const IFilter*>(filter.FindInstance(TypeOf<IFilter>()))) {
    return compiled->GetFilter();
  }
  if (const MethodInfo* getFilter = type.FindMethod("GetFilter", 0)) {
    return getFilter->Invoke(filter).As<std::vector<const Type*>>();
  }
  return std::nullopt;
}

}  // namespace

void FilterAttribute::Describe(TypeBuilder<FilterAttribute>& type) {
  type.Base<BaseAttribute>().Constructor<std::string>().Property("ManagerTypeName", &FilterAttribute::ManagerTypeName);
}

void FilterComponent::Load() {
  _filterComponets.Clear();
  _componentFilters.Clear();
  // The parent must be set before Load runs, because the name of its class selects the filters to
  // read.
  const std::string& manager = Require(Parent()).GetType().Name();
  for (const Type* type : Game::EventSystem().GetTypes(TypeOf<FilterAttribute>())) {
    if (type->FindAttribute<FilterAttribute>()->ManagerTypeName != manager) continue;
    const std::optional<std::vector<const Type*>> filter = NeededBy(*type);
    if (!filter) {
      Log::Error("filterSystem: {0} 需要继承 IFilterSystem", type->Name());
      continue;
    }
    // A filter that lists no component class gets no entry in either map, so Add never tries it.
    for (const Type* needed : *filter) {
      _filterComponets.Add(type->Name(), needed);
      _componentFilters.Add(needed, type->Name());
    }
  }
}

void FilterComponent::Add(const std::shared_ptr<Entity>& entity) {
  for (const auto& [filter, needed] : _filterComponets.GetDictionary()) AddIfMatching(entity, filter);
}

void FilterComponent::Remove(const std::shared_ptr<Entity>& entity) {
  const auto removed = entity;  // NOLINT(performance-unnecessary-copy-initialization): it may be an entry of a list.
  // The entity's filter names lead to the lists that hold it, so its own entry is dropped only
  // after the loop. std::erase takes out every copy, including those from a repeated Add.
  for (const std::string& filter : _entityFilters.GetAll(removed)) {
    if (EntityList* entities = _filterEntitys[filter]) std::erase(*entities, removed);
  }
  _entityFilters.Remove(removed);
}

// The filters themselves stay loaded, so entities can be added again without another Load.
void FilterComponent::Clear() {
  _filterEntitys.Clear();
  _entityFilters.Clear();
}

void FilterComponent::OnAddComponent(const std::shared_ptr<Entity>& entity, const Type& componentType) {
  // Only filters that need the new class can start to match. With a filter on A and B, adding A
  // alone files nothing; adding B later finds both present and files the entity.
  for (const std::string& filter : _componentFilters.GetAll(&componentType)) AddIfMatching(entity, filter);
}

void FilterComponent::OnRemoveComponent(const std::shared_ptr<Entity>& entity, const Type& componentType) {
  // Losing one needed class is enough to end a match, so the other components are not checked.
  for (const std::string& filter : _componentFilters.GetAll(&componentType)) {
    _entityFilters.Remove(entity, filter);
    _filterEntitys.Remove(filter, entity);
  }
}

void FilterComponent::AddIfMatching(const std::shared_ptr<Entity>& entity, const std::string& filter) {
  const auto isPresent = [&](const Type* needed) { return Require(entity).GetComponent(*needed) != nullptr; };
  // The filter must have an entry in the map, or there is no list to dereference. The callers
  // ensure this by taking the name from the maps that Load fills together.
  if (!std::ranges::all_of(*_filterComponets[filter], isPresent)) return;
  _filterEntitys.Add(filter, entity);
  _entityFilters.Add(entity, filter);
}

void FilterComponent::Describe(TypeBuilder<FilterComponent>& type) {
  const auto getByFilter = [](FilterComponent& self, const Type& filter) {
    const EntityList* entities = self.GetByFilter(filter);
    // Reflection callers receive a copy of the list, or nothing where GetByFilter returns null.
    return entities ? std::optional(*entities) : std::nullopt;
  };
  type.Base<Component>()
      .Method("Load", &FilterComponent::Load)
      .Method("Add", &FilterComponent::Add)
      .Method("Remove", &FilterComponent::Remove)
      .Method("Clear", &FilterComponent::Clear)
      .Method("OnAddComponent", &FilterComponent::OnAddComponent)
      .Method("OnRemoveComponent", &FilterComponent::OnRemoveComponent)
      .Method("GetByFilter", getByFilter);
}

void FilterEntity::RemoveComponent(const Type& type) {
  // The component is removed first, so the index is told about a change that has already happened.
  Entity::RemoveComponent(type);
  if (const auto index = Index()) index->OnRemoveComponent(Share(*this), type);
}

void FilterEntity::OnComponentAdded(const Type& type) {
  if (const auto index = Index()) index->OnAddComponent(Share(*this), type);
}

std::shared_ptr<FilterComponent> FilterEntity::Index() const {
  // An entity without a parent has no index, and its component changes then go unreported.
  const auto parent = Parent();
  return parent ? parent->GetParent<FilterComponent>() : nullptr;
}

}  // namespace ObelModel
