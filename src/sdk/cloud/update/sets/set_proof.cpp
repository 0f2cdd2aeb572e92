#include "sdk/cloud/update/sets/set_proof.h"

#include <future>

#include "engine/core/global.h"
#include "engine/core/waits.h"
#include "sdk/cloud/update/sets/resource_sets.h"

namespace Nimbex {
namespace {

/// The pass under way: the folders that it has found damaged.
struct Pass {
  std::future<std::vector<std::string>> Damaged;
};

}  // namespace

void SetProof::Begin() {
  Engine::Global<Pass>::Get().Damaged =
      std::async(std::launch::async, [sets = ResourceSets::OfThisDevice()] { return sets.FindDamage(); });
}

Engine::Task<> SetProof::End() {
  std::future<std::vector<std::string>>& damaged = Engine::Global<Pass>::Get().Damaged;
  while (damaged.valid() && damaged.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    co_await Engine::NextFrame();
  }
  if (!damaged.valid()) co_return;
  const std::vector<std::string> folders = damaged.get();
  if (!folders.empty()) ResourceSets::OfThisDevice().LetGo(folders);
}

}  // namespace Nimbex
