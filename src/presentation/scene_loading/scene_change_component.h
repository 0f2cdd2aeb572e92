#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/catalogue.h"
#include "engine/scene/world.h"
#include "framework/events/systems.h"

namespace ObelModel {

/// One change to a scene of any name. Add it to an entity, await the change, then dispose it.
class SceneChangeComponent final : public Component {
 public:
  /// The update system ends the task, with the load's error if there was one.
  Task<> ChangeSceneAsync(std::string sceneName);
  /// The load's progress in whole percent, rounded down; 0 before a change.
  int Process() const { return _progress ? static_cast<int>(_progress->Value * 100) : 0; }
  /// Completes the task now, whatever becomes of the load.
  void Finish() const;

  void Update();
  /// Also removes the component from its entity.
  void Dispose() override;

  static void Describe(TypeBuilder<SceneChangeComponent>& type);

 private:
  std::optional<Task<std::shared_ptr<LoadedScene>>> _loadMapOperation;
  std::shared_ptr<LoadProgress> _progress;
  CompletionSource<> _tcs;
};

class SceneChangeComponentUpdateSystem final
    : public ObjectSystem<SceneChangeComponentUpdateSystem, UpdateSystem<SceneChangeComponent>> {
  void Update(SceneChangeComponent& self) override { self.Update(); }
};

}  // namespace ObelModel
