#pragma once

#include <memory>
#include <vector>

#include "engine/scene/world.h"
#include "framework/events/systems.h"
#include "presentation/scene_loading/scene_name.h"

namespace ObelModel {

/// Marks the hot-update assembly's factory class of a scene.
class SceneFactoryAttribute : public BaseAttribute {
 public:
  const ObelModel::SceneName SceneName;

  explicit SceneFactoryAttribute(ObelModel::SceneName sceneName) : SceneName(sceneName) {}

  static void Describe(TypeBuilder<SceneFactoryAttribute>& type);
};

/// Loads the game's scenes, each in place of the one before.
class SceneLoadComponent final : public Component {
 public:
  /// The scene that was loaded last and has not been unloaded.
  SceneName CurrentScene = SceneName::None;

  /// Null before the service wakes.
  static std::shared_ptr<SceneLoadComponent> Instance();

  void Awake();

  /// The scene's root objects; for the current scene nothing is loaded. What the scene before it loaded is let go once
  /// this one is open. A failure is logged and fails the task.
  Task<std::vector<Ref<SceneObject>>> LoadSceneAsync(SceneName name);
  /// Closes the scene, if it is the one loaded last. With `autoReleaseHandle` what the scene loaded goes with it;
  /// without, it stays loaded until the next load, so that opening the scene again reads only its file. Errors are
  /// logged.
  Task<> UnLoadSceneAsync(SceneName name, bool autoReleaseHandle = true);

  static void Describe(TypeBuilder<SceneLoadComponent>& type);

 private:
  /// Null unless the scene is the one that was loaded last and is still open.
  std::shared_ptr<LoadedScene> InstanceOf(SceneName name) const;

  /// The scene loaded last, which holds what it loaded; kept after an unload that keeps its handle.
  std::shared_ptr<LoadedScene> _sceneInstance;
};

class SceneLoadAwakeSystem final : public ObjectSystem<SceneLoadAwakeSystem, AwakeSystem<SceneLoadComponent>> {
  void Awake(SceneLoadComponent& self) override { self.Awake(); }
};

}  // namespace ObelModel
