/*
 * Opens and closes the game's scenes through the Catalogue and remembers the latest one.
 * LoadSceneAsync stores the instance and then its name in CurrentScene, and skips the load when
 * that name is asked for again. Both it and UnLoadSceneAsync rely on InstanceOf to tell whether a
 * scene is really open.
 */
#include "presentation/scene_loading/scene_load_component.h"

#include "engine/assets/catalogue.h"
#include "framework/entities/service.h"
#include "framework/log.h"

namespace ObelModel {

void SceneFactoryAttribute::Describe(TypeBuilder<SceneFactoryAttribute>& type) {
  type.Base<BaseAttribute>().Constructor<ObelModel::SceneName>().Property("SceneName",
                                                                          &SceneFactoryAttribute::SceneName);
}

std::shared_ptr<SceneLoadComponent> SceneLoadComponent::Instance() { return Service<SceneLoadComponent>::Instance(); }

// A component that wakes later takes the place of the earlier one as the service.
void SceneLoadComponent::Awake() { Service<SceneLoadComponent>::Instance() = Share(*this); }

Task<std::vector<Ref<SceneObject>>> SceneLoadComponent::LoadSceneAsync(SceneName name) try {
  if (name != CurrentScene) {
    Log::Debug("[Scene] Loading {0}", name);
    // If the load throws, neither the instance nor CurrentScene is changed.
    _sceneInstance = co_await Catalogue::LoadSceneAsync(EnumName(name));
    CurrentScene = name;
  }
  // Catches a current scene that was destroyed elsewhere. It also catches None before any load:
  // None equals CurrentScene, so nothing is loaded and there is no instance to return.
  if (!InstanceOf(name)) throw KeyNotFoundError(Format("There is no instance of the scene {0}.", name));
  co_return _sceneInstance->RootObjects();
} catch (const std::exception& error) {
  Log::Error("[Scene] {0}", error);
  throw;
}

Task<> SceneLoadComponent::UnLoadSceneAsync(SceneName name, bool autoReleaseHandle) try {
  const auto scene = InstanceOf(name);
  if (!scene) {
    Log::Error("[Scene] {0} Scene is not loaded.", name);
    co_return;
  }
  co_await Catalogue::UnloadSceneAsync(scene);
  // Compared again because another load may have replaced the instance during the wait; that one
  // must not be dropped.
  if (autoReleaseHandle && _sceneInstance == scene) _sceneInstance = nullptr;
  // A scene that is gone cannot be the current one, or loading it again would hand back nothing.
  CurrentScene = SceneName::None;
} catch (const std::exception& error) {
  Log::Error(ErrorText(error));
}

std::shared_ptr<LoadedScene> SceneLoadComponent::InstanceOf(SceneName name) const {
  const bool isOpen = _sceneInstance && !_sceneInstance->IsDestroyed();
  // A member's name doubles as the scene's name: with "Home" open, Home gets the instance and
  // Login gets null. An instance kept after its scene was destroyed does not count.
  return isOpen && _sceneInstance->Name() == EnumName(name) ? _sceneInstance : nullptr;
}

// The trailing true repeats the default of autoReleaseHandle, which a member pointer does not
// carry.
void SceneLoadComponent::Describe(TypeBuilder<SceneLoadComponent>& type) {
  type.Base<Component>()
      .StaticProperty("Instance", &Instance)
      .Property("CurrentScene", &SceneLoadComponent::CurrentScene)
      .Method("LoadSceneAsync", &SceneLoadComponent::LoadSceneAsync)
      .Method("UnLoadSceneAsync", &SceneLoadComponent::UnLoadSceneAsync, true);
}

}  // namespace ObelModel
