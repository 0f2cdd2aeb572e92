#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/systems.h"

namespace ObelModel {

/// Instantiates and loads by address, and records all that it hands out under a group, so that one call releases it.
/// A group is usually named after the class of its owner. A failure is logged and fails the task.
class AddressableComponent final : public Component {
 public:
  /// Null before the service wakes.
  static std::shared_ptr<AddressableComponent> Instance();

  void Awake();

  /// Always a new instance of the template, under `transform`.
  Task<Ref<SceneObject>> InstantiateSublevelAsync(std::string type, std::string url, Ref<SceneObject> transform);
  template <class Owner>
  Task<Ref<SceneObject>> InstantiateSublevelAsync(std::string url, const Ref<SceneObject>& transform) {
    return InstantiateSublevelAsync(TypeOf<Owner>().Name(), std::move(url), transform);
  }

  /// The first object that the group holds for the address; only when there is none is the asset loaded.
  template <std::derived_from<Managed> T>
  Task<std::shared_ptr<T>> LoadSublevelAssetAsync(std::string type, std::string url) {
    co_return std::static_pointer_cast<T>(co_await LoadSublevelAssetAsync(TypeOf<T>(), type, url));
  }
  template <std::derived_from<Managed> T, class Owner>
  Task<std::shared_ptr<T>> LoadSublevelAssetAsync(std::string url) {
    return LoadSublevelAssetAsync<T>(TypeOf<Owner>().Name(), std::move(url));
  }
  Task<std::shared_ptr<Managed>> LoadSublevelAssetAsync(const Type& wanted, std::string type, std::string url);

  /// Destroys the group's instances and lets go of its assets, then forgets the group. An object that fails to go is
  /// logged, and the others still go.
  void ReleaseSublevel(const std::string& type);
  template <class Owner>
  void ReleaseSublevel() {
    ReleaseSublevel(TypeOf<Owner>().Name());
  }

  static void Describe(TypeBuilder<AddressableComponent>& type);

 private:
  struct Holding {
    std::string Address;
    /// The catalogue keeps it alive.
    Ref<Managed> Object;
  };

  Ref<Managed> FindHeld(const std::string& type, const std::string& url) const;
  void Record(const std::string& type, const std::string& url, const Ref<Managed>& object);

  /// By group, in the order in which the objects arrived.
  std::map<std::string, std::vector<Holding>> _sublevelDicAsync;
};

class AddressableAwakeSystem final : public ObjectSystem<AddressableAwakeSystem, AwakeSystem<AddressableComponent>> {
  void Awake(AddressableComponent& self) override { self.Awake(); }
};

}  // namespace ObelModel
