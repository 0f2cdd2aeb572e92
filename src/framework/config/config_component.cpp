/*
 * Keeps one category for each record class and answers queries by looking up the class first, then
 * the record in its category. `Load` fills the map and is run by both the awake and the load
 * system.
 */
#include "framework/config/config_component.h"

#include "engine/core/text.h"
#include "framework/game.h"

namespace ObelModel {

void ConfigComponent::Load() {
  _allConfig.clear();
  for (const Type* type : Game::EventSystem().GetTypes(TypeOf<ConfigAttribute>())) {
    const Value instance = type->Create();
    // Tested before the cast so that the error can name the marked class.
    if (!instance.FindInstance(TypeOf<ACategory>())) {
      throw InvalidCastError(Format("class: {0} not inherit from ACategory", type->Name()));
    }
    const auto category = instance.As<std::shared_ptr<ACategory>>();
    category->BeginInit();
    category->EndInit();
    // The key is the record class, not the category's own class. If two categories hold the same
    // record class, the later one replaces the earlier.
    _allConfig[&category->ConfigType()] = category;
  }
}

std::shared_ptr<ACategory> ConfigComponent::GetCategory(const Type& type) const {
  const auto entry = _allConfig.find(&type);
  return entry != _allConfig.end() ? entry->second : nullptr;
}

const ACategory& ConfigComponent::RequireCategory(const Type& type) const {
  // The reference outlives this local pointer because `_allConfig` still owns the category.
  if (const auto category = GetCategory(type)) return *category;
  throw KeyNotFoundError("ConfigComponent not found key: " + type.FullName());
}

void ConfigComponent::Describe(TypeBuilder<ConfigComponent>& type) {
  type.Base<Component>()
      .Method("Load", &ConfigComponent::Load)
      .Method("GetOne", &ConfigComponent::GetOne)
      .Method("Get", &ConfigComponent::Get)
      .Method("GetAll", &ConfigComponent::GetAll)
      .Method("TryGet", &ConfigComponent::TryGet)
      .Method("GetCategory", &ConfigComponent::GetCategory);
}

}  // namespace ObelModel
