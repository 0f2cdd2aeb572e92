#include "framework/game.h"

#include "framework/launch_state.h"
#include "framework/log.h"

namespace ObelModel {
namespace {

struct GameRoots {
  std::shared_ptr<EventSystem> Events;
  std::shared_ptr<Scene> RootScene;
  std::shared_ptr<ObjectPool> Pool;
  std::shared_ptr<Object> Hotfix;
};

GameRoots& Roots() { return Global<GameRoots>::Get(); }

template <class T>
std::shared_ptr<T> WhileRunning(std::shared_ptr<T>& root) {
  if (!LaunchState::Get().IsRunning) {
    Log::Trace("Game didn't run by init scene!");
    return nullptr;
  }
  if (!root) {
    root = New<T>();
    root->Name = "ClientM";
  }
  return root;
}

}  // namespace

EventSystem& Game::EventSystem() {
  auto& events = Roots().Events;
  if (!events) events = New<ObelModel::EventSystem>();
  return *events;
}

std::shared_ptr<Scene> Game::Scene() { return WhileRunning(Roots().RootScene); }

std::shared_ptr<ObjectPool> Game::ObjectPool() { return WhileRunning(Roots().Pool); }

std::shared_ptr<Object>& Game::HotfixSlot() { return Roots().Hotfix; }

void Game::Close() {
  GameRoots& roots = Roots();
  if (roots.RootScene) roots.RootScene->Dispose();
  roots.RootScene = nullptr;
  if (roots.Pool) roots.Pool->Dispose();
  roots.Pool = nullptr;
  roots.Hotfix = nullptr;
  roots.Events = nullptr;
}

void Game::Describe(Assembly& assembly) {
  assembly.Namespace("ObelModel.Game")
      .StaticProperty("EventSystem", &EventSystem)
      .StaticProperty("Scene", &Scene)
      .StaticProperty("ObjectPool", &ObjectPool)
      .Static("Close", &Close);
}

}  // namespace ObelModel
