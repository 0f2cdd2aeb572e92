/*
 * Turns addresses into files through `Content`, and keeps what it hands out alive in one global
 * `Holdings`: assets by a count of loads, instances by a reference to their template. The
 * asynchronous operations wait for a frame before they touch anything, so whatever a caller passed
 * in may have changed by the time they go on. A scene is read in steps by `SceneReading` and
 * reaches the `World` only after the last step, which is why a failed read leaves the open scene
 * alone.
 */
#include "engine/assets/catalogue.h"

#include <algorithm>
#include <chrono>
#include <unordered_map>

#include "engine/assets/content.h"
#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/global.h"
#include "engine/core/text.h"
#include "engine/core/waits.h"

namespace Engine {
namespace {

struct Holdings {
  struct Instance {
    Ref<SceneObject> Object;
    std::shared_ptr<SceneObject> Template;
  };

  /// How often each asset has been loaded and not released.
  std::unordered_map<std::shared_ptr<const Managed>, int> Assets;
  std::vector<Instance> Instances;
  Event<const LoadedScene&> SceneLoaded;
  Event<const std::string&, const std::exception_ptr&> SceneFailed;
};

std::string RequireFile(const std::string& address) {
  if (auto file = Content::FileOf(address)) return *file;
  throw KeyNotFoundError(Format("The catalogue has no address \"{0}\".", address));
}

}  // namespace

bool Catalogue::Contains(std::string_view address) { return Content::FileOf(address).has_value(); }

Task<std::shared_ptr<Managed>> Catalogue::LoadAsync(std::string address, const Type& wanted) {
  co_await NextFrame();
  auto asset = Content::Load(RequireFile(address), wanted);
  ++Global<Holdings>::Get().Assets[asset];
  co_return asset;
}

// Undoes one load; the catalogue drops its own hold when the count reaches zero, and other holders
// keep the asset alive.
bool Catalogue::Release(const Managed& asset) {
  auto& assets = Global<Holdings>::Get().Assets;
  const auto held = assets.find(Share(asset));
  if (held == assets.end()) return false;
  if (--held->second == 0) assets.erase(held);
  return true;
}

Task<Ref<SceneObject>> Catalogue::InstantiateAsync(std::string address, Ref<SceneObject> parent) {
  // Noted before the wait, because afterwards an empty `parent` could mean either that none was
  // given or that it was destroyed meanwhile.
  const bool hadParent = static_cast<bool>(parent);
  co_await NextFrame();
  if (hadParent && !parent) throw NullReferenceError(Format("The parent for \"{0}\" has been destroyed.", address));
  const auto source = Content::Load<SceneObject>(RequireFile(address));
  const Ref<SceneObject> instance = source->Instantiate(parent);

  auto& instances = Global<Holdings>::Get().Instances;
  // Instances destroyed by other means are only noticed here, so their templates stay held until
  // the next instantiation.
  std::erase_if(instances, [](const Holdings::Instance& each) { return !each.Object; });
  instances.push_back({instance, source});
  co_return instance;
}

bool Catalogue::ReleaseInstance(const Ref<SceneObject>& instance) {
  const auto isIt = [&](const Holdings::Instance& each) { return each.Object == instance; };
  // An empty reference is turned away first, so that it cannot be matched with entries whose
  // object is gone.
  if (!instance || std::erase_if(Global<Holdings>::Get().Instances, isIt) == 0) return false;
  instance->Destroy();
  return true;
}

Task<std::shared_ptr<LoadedScene>> Catalogue::LoadSceneAsync(std::string address,
                                                             std::shared_ptr<LoadProgress> progress) {
  // The budget is of the machine's time, not the game's, which stands still within a frame. Reading the file,
  // making the objects, setting their fields and opening the scene each begin a frame of their own.
  constexpr Seconds Budget = std::chrono::milliseconds(8);
  if (!progress) progress = std::make_shared<LoadProgress>();
  const auto report = [&](float done) { progress->Value = std::max(progress->Value, done); };

  try {
    co_await NextFrame();
    SceneReading reading(RequireFile(address));
    // Of the whole, reading the file and opening the scene take a tenth each.
    report(0.1f);
    for (bool isLeft = true; isLeft;) {
      co_await NextFrame();
      const bool wasBuilding = reading.Progress() < 0.5f;
      const Seconds end = Clock::MachineTime() + Budget;
      // At least one step runs in a frame, even if it alone exceeds the budget, so the load always
      // moves on. The last condition ends the frame's work where making objects gives way to
      // setting fields.
      do {
        isLeft = reading.Step();
      } while (isLeft && Clock::MachineTime() < end && (reading.Progress() < 0.5f) == wasBuilding);
      // Maps the reading onto 0.1 to 0.9: half of the steps done gives 0.1 + 0.4 = 0.5.
      report(0.1f + 0.8f * reading.Progress());
    }
    co_await NextFrame();
    auto scene = World::Get().OpenScene(address, reading.Roots(), {reading.Loaded().begin(), reading.Loaded().end()});
    report(1);
    SceneLoaded()(*scene);
    co_return scene;
  } catch (const std::exception&) {
    SceneFailed()(address, std::current_exception());
    throw;
  }
}

Event<const LoadedScene&>& Catalogue::SceneLoaded() { return Global<Holdings>::Get().SceneLoaded; }

Event<const std::string&, const std::exception_ptr&>& Catalogue::SceneFailed() {
  return Global<Holdings>::Get().SceneFailed;
}

Task<> Catalogue::UnloadSceneAsync(std::shared_ptr<LoadedScene> scene) {
  co_await NextFrame();
  // `CloseScene` takes no scene, so this test is what ties the call to `scene`. It follows the
  // wait in order to notice a scene that was closed in the meantime.
  if (Require(scene).IsDestroyed()) throw InvalidOperationError(Format("The scene {0} is not open.", scene->Name()));
  World::Get().CloseScene();
}

// Takes the same steps without waits or a budget, and raises neither `SceneLoaded` nor
// `SceneFailed`.
std::shared_ptr<LoadedScene> Catalogue::LoadScene(const std::string& address) {
  SceneReading reading(RequireFile(address));
  while (reading.Step()) {
  }
  return World::Get().OpenScene(address, reading.Roots(), {reading.Loaded().begin(), reading.Loaded().end()});
}

void Catalogue::Describe(TypeBuilder<Catalogue>& type) {
  type.Static("Contains", &Contains)
      .Static("LoadAsync", [](const std::string& address, const Type& wanted) { return LoadAsync(address, wanted); })
      .Static("Release", &Release)
      .Static("InstantiateAsync", &InstantiateAsync, nullptr)
      .Static("ReleaseInstance", &ReleaseInstance);
}

}  // namespace Engine
