#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/scene/world.h"

namespace Engine {

/// How far a load has come, from 0 to 1. The load writes it; whoever shows a bar reads it.
struct LoadProgress {
  float Value = 0;
};

/// Loads by address, through "catalogue.json". Every operation completes on a later frame; an address that is not
/// listed fails it with `KeyNotFoundError`, a bad file with `ContentError`.
class Catalogue {
 public:
  static bool Contains(std::string_view address);

  /// The catalogue holds the asset until `Release` has been called as often as it was loaded.
  static Task<std::shared_ptr<Managed>> LoadAsync(std::string address, const Type& wanted);
  template <class T>
  static Task<std::shared_ptr<T>> LoadAsync(std::string address) {
    co_return std::dynamic_pointer_cast<T>(co_await LoadAsync(std::move(address), TypeOf<T>()));
  }
  /// Returns false for an asset that the catalogue does not hold.
  static bool Release(const Managed& asset);

  /// A copy of a template under `parent` (or at the root), keeping its local placement.
  static Task<Ref<SceneObject>> InstantiateAsync(std::string address, Ref<SceneObject> parent = {});
  /// Destroys an instance made here and lets go of its template. Returns false for any other object.
  static bool ReleaseInstance(const Ref<SceneObject>& instance);

  /// Replaces the open scene. When the load fails, the open scene stays as it is. The scene is read over several
  /// frames, within a budget of work a frame, and opened once all its fields and links are set, so that its behaviours
  /// hear of nothing before that.
  static Task<std::shared_ptr<LoadedScene>> LoadSceneAsync(std::string address,
                                                           std::shared_ptr<LoadProgress> progress = nullptr);
  /// Heard each time a `LoadSceneAsync` has opened its scene, before its caller resumes.
  static Event<const LoadedScene&>& SceneLoaded();
  /// Heard each time a `LoadSceneAsync` has failed, with its address and error, before its caller resumes.
  static Event<const std::string&, const std::exception_ptr&>& SceneFailed();
  /// Closes the scene; what it loaded stays loaded while somebody holds `scene`. Fails with `InvalidOperationError`
  /// for a scene that is no longer open.
  static Task<> UnloadSceneAsync(std::shared_ptr<LoadedScene> scene);
  /// Opens a scene at once: the first one, before any frame has run.
  static std::shared_ptr<LoadedScene> LoadScene(const std::string& address);

  static void Describe(TypeBuilder<Catalogue>& type);
};

}  // namespace Engine
