#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// The scene that a load opened. It is destroyed when another scene replaces it or it is unloaded. It is also the
/// handle of its load: whoever holds it holds the templates and assets that the scene's file named, so that they stay
/// loaded after the scene has gone, until the last holder lets go.
class LoadedScene final : public Managed {
 public:
  LoadedScene(std::string name, std::vector<std::shared_ptr<Managed>> loaded)
      : _name(std::move(name)), _loaded(std::move(loaded)) {}

  const std::string& Name() const override { return _name; }
  /// The roots that are not kept across scenes; none once the scene is gone.
  std::vector<Ref<SceneObject>> RootObjects() const;

  static void Describe(TypeBuilder<LoadedScene>& type);

 private:
  friend class World;

  std::string _name;
  std::vector<std::shared_ptr<Managed>> _loaded;
};

/// The behaviours' callbacks that come in every frame.
enum class FrameCallback : uint8_t { PhysicsStep, Frame, LateFrame };

/// Owns the root objects and knows which behaviours run. One scene is open at a time.
class World {
 public:
  static World& Get();
  ~World();

  /// Visits the roots without allocating; `visit` must not change the list.
  void ForEachRoot(auto&& visit) const {
    for (const auto& root : _roots) visit(*root);
  }
  /// How many objects the world holds, inactive ones included.
  int ObjectCount() const;

  /// Destroys the open scene at once and starts `roots`, detached trees, in its place. `loaded` is what reading them
  /// loaded, for the scene to hold. Not for use inside a behaviour's callback, whose object might be among the
  /// destroyed.
  std::shared_ptr<LoadedScene> OpenScene(std::string name, std::span<const std::shared_ptr<SceneObject>> roots,
                                         std::vector<std::shared_ptr<Managed>> loaded = {});
  void CloseScene();

 private:
  friend class Application;
  friend class Behaviour;
  friend class LoadedScene;
  friend class SceneObject;

  std::vector<Ref<SceneObject>> SceneRoots() const;
  void Enlist(Behaviour& behaviour);
  void Discharge(Behaviour& behaviour);
  /// Stops the callback for a running behaviour, whose class does not have it.
  void Unhook(const Behaviour& behaviour, FrameCallback callback);
  void Doom(Managed& doomed);

  /// Calls the running behaviours in the order in which they began to run.
  void ForEachRunning(auto&& call) {
    _running.ForEach([&](Behaviour& behaviour) { Guarded([&] { call(behaviour); }); });
  }
  void StartNewBehaviours();
  /// Calls it on the running behaviours that may have it, in order.
  void RunCallback(FrameCallback callback);
  void DestroyDoomed();
  void DestroyAll();

  void DestroyNow(SceneObject& object);
  void DestroyNow(Behaviour& behaviour);
  void CloseGaps();

  std::vector<std::shared_ptr<SceneObject>> _roots;
  std::shared_ptr<LoadedScene> _scene;
  PassList<Behaviour, &Behaviour::_slot> _running;
  /// For each of them, a bit for each frame callback that it may have. They are kept apart from the behaviours and
  /// the list, so that a pass over those that lack a callback reads neither, which would cost cache misses.
  std::vector<uint8_t> _callbacks;
  bool _hasUnstarted = false;
  std::vector<std::shared_ptr<Managed>> _doomed;
};

}  // namespace Engine
