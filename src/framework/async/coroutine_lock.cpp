#include "framework/async/coroutine_lock.h"

#include "engine/core/frame_loop.h"
#include "engine/core/global.h"

#include "framework/entities/component_factory.h"
#include "framework/entities/service.h"
#include "framework/log.h"

namespace ObelModel {
namespace {

/// The hold of everyone who has the token that a grant handed out. A holder that lets go of it undisposed, such as a
/// task that script code dropped unawaited once the key had come to it, would otherwise keep the key for the rest of
/// the run. The key is given back at the start of the next frame, since the last hold may go inside the collector of
/// script code or in the middle of another grant.
struct Claim {
  std::shared_ptr<CoroutineLock> Token;

  ~Claim() {
    if (Token->IsDisposed() || !GlobalScope::IsOpen()) return;
    FrameLoop::Post([token = Token] { token->Dispose(); });
  }
};

// Tokens are not recycled: a recycled one would be the next holder's, and a second `Dispose` of it by its earlier
// holder would release the next holder's key. The event system holds every token too, so what the holder gets shares
// the count of a `Claim` instead of the token's own.
void Grant(const LockQueue::Waiter& waiter, int64_t key) {
  const auto claim = std::make_shared<Claim>(ComponentFactory::Create<CoroutineLock, int64_t>(key, false));
  waiter.TrySetResult(std::shared_ptr<CoroutineLock>(claim, claim->Token.get()));
}

}  // namespace

void CoroutineLock::Dispose() {
  if (IsDisposed()) return;
  const int64_t released = key;
  Component::Dispose();
  if (const auto service = CoroutineLockComponent::Instance()) service->Notify(released);
}

void CoroutineLock::Describe(TypeBuilder<CoroutineLock>& type) {
  type.Base<Component>().Property("key", &CoroutineLock::key);
}

LockQueue::Waiter LockQueue::Dequeue() {
  if (_queue.empty()) throw InvalidOperationError("The queue is empty.");
  Waiter first = std::move(_queue.front());
  _queue.pop_front();
  return first;
}

void LockQueue::Dispose() {
  if (IsDisposed()) return;
  const auto abandoned = std::exchange(_queue, {});
  Component::Dispose();
}

std::shared_ptr<CoroutineLockComponent> CoroutineLockComponent::Instance() {
  return Service<CoroutineLockComponent>::Instance();
}

void CoroutineLockComponent::Awake() { Service<CoroutineLockComponent>::Instance() = Share(*this); }

Task<std::shared_ptr<CoroutineLock>> CoroutineLockComponent::Wait(int64_t key) {
  const LockQueue::Waiter waiter;
  if (const auto held = _lockQueues.find(key); held != _lockQueues.end()) {
    held->second->Enqueue(waiter);
  } else {
    _lockQueues.emplace(key, ComponentFactory::Create<LockQueue>());
    Grant(waiter, key);
  }
  return waiter.GetTask();
}

void CoroutineLockComponent::Notify(int64_t key) {
  const auto held = _lockQueues.find(key);
  if (held == _lockQueues.end()) {
    Log::Error("CoroutineLockComponent Notify not found queue: {0}", key);
    return;
  }
  // A flow that no longer awaits its turn would never dispose the token; its wait is dropped instead.
  while (held->second->Count() > 0) {
    if (const LockQueue::Waiter next = held->second->Dequeue(); next.IsAwaited()) return Grant(next, key);
  }
  _lockQueues.extract(held).mapped()->Dispose();
}

void CoroutineLockComponent::Dispose() {
  if (IsDisposed()) return;
  const auto self = Share(*this);
  Component::Dispose();
  if (Instance() == self) Service<CoroutineLockComponent>::Instance() = nullptr;
  for (const auto& [key, queue] : std::exchange(_lockQueues, {})) queue->Dispose();
}

void CoroutineLockComponent::Describe(TypeBuilder<CoroutineLockComponent>& type) {
  type.Base<Component>()
      .StaticProperty("Instance", &Instance)
      .Method("Wait", &CoroutineLockComponent::Wait)
      .Method("Notify", &CoroutineLockComponent::Notify);
}

}  // namespace ObelModel
