/*
 * Owns the root objects, swaps scenes and drives the callbacks of the running behaviours. Enlist
 * adds a behaviour to the running list; RunCallback first starts the new ones, then visits those
 * whose bit for the callback is set. Doomed objects wait in a list until DestroyDoomed, which also
 * packs the running list. That list and the callback bits share their indices and must change
 * together.
 */
#include "engine/scene/world.h"

#include <array>

#include "engine/core/global.h"

namespace Engine {
namespace {

int CountTree(const SceneObject& object) {
  int count = 1;
  object.ForEachChild([&](const SceneObject& child) { count += CountTree(child); });
  return count;
}

}  // namespace

std::vector<Ref<SceneObject>> LoadedScene::RootObjects() const {
  return IsDestroyed() ? std::vector<Ref<SceneObject>>() : World::Get().SceneRoots();
}

void LoadedScene::Describe(TypeBuilder<LoadedScene>& type) {
  type.Base<Managed>().Property("RootObjects", &LoadedScene::RootObjects);
}

World& World::Get() { return Global<World>::Get(); }

// The application has emptied the world; what is left was made by destructors afterwards and gets no callbacks.
World::~World() {
  for (const auto& root : _roots) {
    for (const auto& behaviour : root->BehavioursInTree()) behaviour->_isRetired = true;
  }
}

int World::ObjectCount() const {
  int count = 0;
  ForEachRoot([&](const SceneObject& root) { count += CountTree(root); });
  return count;
}

std::vector<Ref<SceneObject>> World::SceneRoots() const {
  std::vector<Ref<SceneObject>> roots;
  for (const auto& root : _roots) {
    if (!root->_isKept) roots.emplace_back(root);
  }
  return roots;
}

std::shared_ptr<LoadedScene> World::OpenScene(std::string name, std::span<const std::shared_ptr<SceneObject>> roots,
                                              std::vector<std::shared_ptr<Managed>> loaded) {
  // The old scene goes first, so its last callbacks do not see the new roots.
  CloseScene();
  _scene = New<LoadedScene>(std::move(name), std::move(loaded));

  // Every object can be found before the first callback runs.
  SceneObject::BehaviourList activated;
  for (const auto& root : roots) {
    root->_isWorldRoot = true;
    _roots.push_back(root);
    root->SpreadActivity(activated);
  }
  for (const auto& behaviour : activated) behaviour->Refresh();
  return _scene;
}

void World::CloseScene() {
  // Walks a copy, as destroying changes the list of roots. A callback may destroy a later root,
  // hence the test of each reference.
  for (const Ref<SceneObject>& root : SceneRoots()) {
    if (root) DestroyNow(*root);
  }
  if (_scene) std::exchange(_scene, nullptr)->MarkDestroyed();
  Detail::TaskState::EndWaitingRoutines(true);
}

void World::Enlist(Behaviour& behaviour) {
  _running.Add(behaviour);
  // All bits set means that every callback is assumed present until Unhook clears its bit.
  _callbacks.push_back(0xff);
  _hasUnstarted |= !behaviour._isStarted;
}

void World::Discharge(Behaviour& behaviour) { _running.Remove(behaviour); }

void World::Unhook(const Behaviour& behaviour, FrameCallback callback) {
  // For Frame, whose value is 1, the bits go from 0xff to 0xfd.
  if (behaviour.IsRunning()) _callbacks[behaviour._slot] &= ~(1u << static_cast<int>(callback));
}

void World::Doom(Managed& doomed) { _doomed.push_back(Share(doomed)); }

void World::StartNewBehaviours() {
  // The flag is cleared before the pass, so a behaviour enlisted by an OnStart sets it again and
  // brings another pass.
  while (std::exchange(_hasUnstarted, false)) {
    ForEachRunning([](Behaviour& behaviour) {
      // Marked before the call, so an OnStart that throws is not repeated.
      if (!std::exchange(behaviour._isStarted, true)) behaviour.OnStart();
    });
  }
}

void World::RunCallback(FrameCallback callback) {
  // The order must match the values of FrameCallback, which index this array.
  static constexpr std::array<void (Behaviour::*)(), 3> Callbacks{&Behaviour::OnPhysicsStep, &Behaviour::OnFrame,
                                                                  &Behaviour::OnLateFrame};
  const auto call = Callbacks[static_cast<size_t>(callback)];
  const uint8_t bit = 1u << static_cast<int>(callback);
  // Behaviours that begin to run during the pass below lie beyond its count and wait for the next
  // one, before which this call starts them.
  StartNewBehaviours();
  // By index, since a callback may start other behaviours, which moves the list.
  for (size_t i = 0, count = _running.Size(); i < count; ++i) {
    if (!(_callbacks[i] & bit)) continue;
    if (Behaviour* behaviour = _running[i]) Guarded([&] { (behaviour->*call)(); });
  }
}

void World::DestroyDoomed() {
  // Destroying runs callbacks that may doom more, so whole batches are taken until none is left.
  while (!_doomed.empty()) {
    for (const auto& doomed : std::exchange(_doomed, {})) {
      // An object and its own behaviour may both be doomed, or one of them twice.
      if (doomed->IsDestroyed()) continue;
      if (auto* object = dynamic_cast<SceneObject*>(doomed.get())) {
        DestroyNow(*object);
      } else {
        // Relies on Doom being given nothing but objects and behaviours.
        DestroyNow(static_cast<Behaviour&>(*doomed));
      }
    }
    Detail::TaskState::EndWaitingRoutines(true);
  }
  if (_running.HasGaps()) CloseGaps();
}

void World::DestroyAll() {
  CloseScene();
  while (!_roots.empty()) DestroyNow(*_roots.back());
  DestroyDoomed();
}

void World::DestroyNow(SceneObject& object) {
  // Unlinking may drop the last other owner while the object is still in use here.
  const auto keepAlive = Share(object);
  object.SetActive(false);
  // The last callbacks may add behaviours and children, or move some away.
  for (bool isSettled = false; !std::exchange(isSettled, true);) {
    for (const auto& behaviour : object.BehavioursInTree()) {
      // An earlier callback in this pass may have retired this behaviour or moved it out of the
      // tree.
      if (behaviour->_isRetired || !behaviour->Owner().IsBelow(object)) continue;
      behaviour->Retire();
      // Asks for another pass; the loop ends after one that retires nothing.
      isSettled = false;
    }
  }
  object.Unlink();
  object.Release();
}

void World::DestroyNow(Behaviour& behaviour) {
  behaviour.Retire();
  behaviour.Owner().RemoveBehaviour(behaviour);
  behaviour.Release();
}

void World::CloseGaps() {
  // Carries each entry's bits along to its new index, then cuts off the rest.
  _running.CloseGaps([this](size_t from, size_t to) { _callbacks[to] = _callbacks[from]; });
  _callbacks.resize(_running.Size());
}

}  // namespace Engine
