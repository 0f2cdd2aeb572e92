#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/world.h"
#include "framework/events/systems.h"

namespace ObelModel {

/// One change to a scene of any name. Add it to an entity, await the change, then dispose it.
class SceneChangeComponent final : public Component {
 public:
  /// The update system ends the task, with the load's error if there was one.
  Task<> ChangeSceneAsync(std::string sceneName);
  /// In percent. A scene is loaded in one step, so this is 0 or 100.
  int Process() const { return _loadMapOperation && _loadMapOperation->Status() == TaskStatus::Succeeded ? 100 : 0; }
  /// Completes the task now, whatever becomes of the load.
  void Finish() const;

  void Update();
  /// Also removes the component from its entity.
  void Dispose() override;

  static void Describe(TypeBuilder<SceneChangeComponent>& type);

 private:
  std::optional<Task<std::shared_ptr<LoadedScene>>> _loadMapOperation;
  CompletionSource<> _tcs;
};

class SceneChangeComponentUpdateSystem final
    : public ObjectSystem<SceneChangeComponentUpdateSystem, UpdateSystem<SceneChangeComponent>> {
  void Update(SceneChangeComponent& self) override { self.Update(); }
};

}  // namespace ObelModel
