#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/config/category.h"
#include "framework/events/systems.h"

namespace ObelModel {

/// Holds one instance of every class that carries `ConfigAttribute`, and finds records by their class and id.
class ConfigComponent final : public Component {
 public:
  /// Makes the categories anew. A marked class that is no category ends the load with `InvalidCastError`.
  void Load();

  /// These throw `KeyNotFoundError` when no category holds records of `type`.
  std::shared_ptr<IConfig> GetOne(const Type& type) const { return RequireCategory(type).GetOne(); }
  std::shared_ptr<IConfig> Get(const Type& type, int id) const { return RequireCategory(type).TryGet(id); }
  std::vector<std::shared_ptr<IConfig>> GetAll(const Type& type) const { return RequireCategory(type).GetAll(); }

  /// These give null instead.
  std::shared_ptr<IConfig> TryGet(const Type& type, int id) const {
    return GetCategory(type) ? Get(type, id) : nullptr;
  }
  std::shared_ptr<ACategory> GetCategory(const Type& type) const;

  static void Describe(TypeBuilder<ConfigComponent>& type);

 private:
  const ACategory& RequireCategory(const Type& type) const;

  std::unordered_map<const Type*, std::shared_ptr<ACategory>> _allConfig;
};

/// Base of components that only hold configuration and therefore have no view object.
class AConfigComponent : public Component {
 public:
  static void Describe(TypeBuilder<AConfigComponent>& type) { type.Base<Component>().Attribute<HideInHierarchy>(); }

 protected:
  AConfigComponent() = default;
};

class ConfigComponentAwakeSystem final : public ObjectSystem<ConfigComponentAwakeSystem, AwakeSystem<ConfigComponent>> {
  void Awake(ConfigComponent& self) override { self.Load(); }
};

class ConfigComponentLoadSystem final : public ObjectSystem<ConfigComponentLoadSystem, LoadSystem<ConfigComponent>> {
  void Load(ConfigComponent& self) override { self.Load(); }
};

}  // namespace ObelModel
