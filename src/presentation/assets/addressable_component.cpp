#include "presentation/assets/addressable_component.h"

#include "engine/assets/catalogue.h"
#include "engine/core/clock.h"
#include "engine/device/device.h"
#include "framework/entities/object_pool.h"
#include "framework/entities/service.h"
#include "framework/log.h"

namespace ObelModel {
namespace {

class LoadTimer {
 public:
  /// Only a development build reports.
  void Report() const {
    if (Device::IsDebugBuild()) Log::Debug("[Load] cost time = {0}", Truncate((Clock::RealTime() - _start) * 1000));
  }

 private:
  double _start = Clock::RealTime();
};

}  // namespace

std::shared_ptr<AddressableComponent> AddressableComponent::Instance() {
  return Service<AddressableComponent>::Instance();
}

void AddressableComponent::Awake() { Service<AddressableComponent>::Instance() = Share(*this); }

Task<Ref<SceneObject>> AddressableComponent::InstantiateSublevelAsync(std::string type, std::string url,
                                                                      Ref<SceneObject> transform) try {
  const LoadTimer timer;
  const Ref<SceneObject> instance = co_await Catalogue::InstantiateAsync(url, transform);
  Record(type, url, instance);
  timer.Report();
  co_return instance;
} catch (const std::exception& error) {
  Log::Error(ErrorText(error));
  throw;
}

Task<std::shared_ptr<Managed>> AddressableComponent::LoadSublevelAssetAsync(const Type& wanted, std::string type,
                                                                            std::string url) try {
  const LoadTimer timer;
  Ref<Managed> asset = FindHeld(type, url);
  if (!asset) {
    asset = co_await Catalogue::LoadAsync(url, wanted);
    Record(type, url, asset);
  }
  if (const Value held = Value::Of(asset); !held.FindInstance(wanted)) held.ThrowNotA(wanted);
  timer.Report();
  co_return Share(*asset);
} catch (const std::exception& error) {
  Log::Error(ErrorText(error));
  throw;
}

Ref<Managed> AddressableComponent::FindHeld(const std::string& type, const std::string& url) const {
  if (!_sublevelDicAsync.contains(type)) return {};
  for (const Holding& holding : _sublevelDicAsync.at(type)) {
    if (holding.Address == url && holding.Object) return holding.Object;
  }
  return {};
}

void AddressableComponent::Record(const std::string& type, const std::string& url, const Ref<Managed>& object) {
  Log::Debug("[Load] {0}", url);
  _sublevelDicAsync[type].push_back({url, object});
}

void AddressableComponent::ReleaseSublevel(const std::string& type) {
  const auto group = _sublevelDicAsync.find(type);
  if (group == _sublevelDicAsync.end()) return;
  // One object that fails to go must not keep the others.
  for (const auto& [address, object] : group->second) {
    if (!object) continue;
    try {
      if (Catalogue::ReleaseInstance(object.As<SceneObject>())) {
        Log::Debug("[Release] Instance = {0}, from {1}", object->Name(), type);
      } else {
        Log::Debug("[Release] Obj = {0}, from {1}", object->Name(), type);
        Catalogue::Release(*object);
      }
    } catch (const std::exception& error) {
      Log::Error("[Release] type = {0}, error = {1}", type, error);
    }
  }
  _sublevelDicAsync.erase(group);
}

void AddressableComponent::Describe(TypeBuilder<AddressableComponent>& type) {
  using Self = AddressableComponent;
  const auto instantiate = [](Self& self, const std::string& group, const std::string& url,
                              const Ref<SceneObject>& parent) {
    return self.InstantiateSublevelAsync(group, url, parent);
  };
  const auto load = [](Self& self, const Type& wanted, const std::string& group, const std::string& url) {
    return self.LoadSublevelAssetAsync(wanted, group, url);
  };
  type.Base<Component>()
      .StaticProperty("Instance", &Instance)
      .Method("InstantiateSublevelAsync", instantiate, nullptr)
      .Method("LoadSublevelAssetAsync", load)
      .Method("ReleaseSublevel", [](Self& self, const std::string& group) { self.ReleaseSublevel(group); });
}

Task<std::shared_ptr<Component>> ObjectPool::FetchWithObj(const Type& wanted, std::string type, std::string url,
                                                          Ref<SceneObject> parent) {
  std::shared_ptr<Component> component;
  try {
    component = Fetch(wanted);
    if (!component->ViewGO || component->HasPlaceholderView()) {
      component->ReplaceView(
          co_await Require(AddressableComponent::Instance()).InstantiateSublevelAsync(type, url, parent));
    }
  } catch (const std::exception& error) {
    Log::Error(error);
    if (component) {
      // It never woke, so it goes back without its destroy systems.
      component->InstanceId = 0;
      Recycle(component);
    }
    throw;
  }
  co_return component;
}

}  // namespace ObelModel
