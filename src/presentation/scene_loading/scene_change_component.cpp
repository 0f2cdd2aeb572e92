/*
 * Turns a scene load into a task that the update loop completes. ChangeSceneAsync starts the load
 * and returns the task of _tcs; Update watches the load and passes its outcome on, unless Finish
 * has completed the task earlier.
 */
#include "presentation/scene_loading/scene_change_component.h"

#include "engine/assets/catalogue.h"
#include "framework/entities/entity.h"

namespace ObelModel {

Task<> SceneChangeComponent::ChangeSceneAsync(std::string sceneName) {
  _tcs = {};
  _progress = std::make_shared<LoadProgress>();
  _loadMapOperation = Catalogue::LoadSceneAsync(std::move(sceneName), _progress);
  return _tcs.GetTask();
}

void SceneChangeComponent::Finish() const { _tcs.TrySetResult(); }

void SceneChangeComponent::Update() {
  // The pending test lets an outcome through once, and ignores the load's result or error after an
  // early Finish.
  if (!_loadMapOperation || !_loadMapOperation->IsCompleted() || !_tcs.IsPending()) return;
  try {
    // Rethrows the error of a failed load, which the handler below hands to the awaiting caller.
    _loadMapOperation->Result();
    Finish();
  } catch (const std::exception&) {
    _tcs.TrySetError(std::current_exception());
  }
}

void SceneChangeComponent::Dispose() {
  if (IsDisposed()) return;
  // Keeps this object alive when the entity lets go of it, and lets the last line spare a
  // different component that has taken its place.
  const auto self = Share(*this);
  const auto entity = GetEntity();  // The pool is about to become the parent.
  Component::Dispose();
  _loadMapOperation.reset();
  _progress.reset();
  if (entity && entity->GetComponent<SceneChangeComponent>() == self) entity->RemoveComponent<SceneChangeComponent>();
}

void SceneChangeComponent::Describe(TypeBuilder<SceneChangeComponent>& type) {
  type.Base<Component>()
      .Property("Process", &SceneChangeComponent::Process)
      .Method("ChangeSceneAsync", &SceneChangeComponent::ChangeSceneAsync)
      .Method("Finish", &SceneChangeComponent::Finish);
}

}  // namespace ObelModel
