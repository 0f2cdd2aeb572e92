/*
 * Passes work from other threads to the owning thread through a queue guarded by a mutex.
 */
#include "framework/async/one_thread_synchronization_context.h"

#include "engine/core/global.h"
#include "engine/core/reflection.h"

namespace ObelModel {
namespace {

struct SharedContext {
  std::shared_ptr<OneThreadSynchronizationContext> Instance = std::make_shared<OneThreadSynchronizationContext>();
};

}  // namespace

std::shared_ptr<OneThreadSynchronizationContext> OneThreadSynchronizationContext::Instance() {
  return Global<SharedContext>::Get().Instance;
}

void OneThreadSynchronizationContext::Post(std::function<void()> work) {
  // Work posted by the owner skips the queue, so it runs ahead of anything still waiting there.
  if (std::this_thread::get_id() == _mainThreadId) return work();
  const std::lock_guard lock(_mutex);
  _queue.push_back(std::move(work));
}

void OneThreadSynchronizationContext::Update() {
  while (true) {
    std::unique_lock lock(_mutex);
    if (_queue.empty()) return;
    // The item leaves the queue before it runs, so one that throws is not run again. The lock is
    // released first, so other threads can post meanwhile and the work may itself call `Update`.
    const auto work = std::move(_queue.front());
    _queue.pop_front();
    lock.unlock();
    work();
  }
}

void OneThreadSynchronizationContext::Describe(TypeBuilder<OneThreadSynchronizationContext>& type) {
  type.StaticProperty("Instance", &Instance)
      .Method("Post", [](OneThreadSynchronizationContext& self, const Action<>& work) { self.Post(work); })
      .Method("Update", &OneThreadSynchronizationContext::Update);
}

}  // namespace ObelModel
