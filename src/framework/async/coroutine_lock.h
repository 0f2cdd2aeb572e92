#pragma once

#include <deque>
#include <memory>
#include <unordered_map>

#include "framework/events/systems.h"

namespace ObelModel {

/// The token of the flow that holds a key. Disposing it releases the key once; a second `Dispose` does nothing. A
/// token that `Wait` handed out and that nobody holds any more gives its key back at the start of the next frame.
class CoroutineLock final : public Component {
 public:
  int64_t key = 0;

  /// Releases the key. The next waiter goes on inside this call.
  void Dispose() override;

  static void Describe(TypeBuilder<CoroutineLock>& type);
};

/// The flows that wait for one held key.
class LockQueue final : public Component {
 public:
  using Waiter = CompletionSource<std::shared_ptr<CoroutineLock>>;

  int Count() const { return static_cast<int>(_queue.size()); }
  void Enqueue(Waiter waiter) { _queue.push_back(std::move(waiter)); }
  /// Throws `InvalidOperationError` when nobody waits.
  Waiter Dequeue();

  /// The waiters never resume.
  void Dispose() override;

 private:
  std::deque<Waiter> _queue;
};

/// Lets the flows that work on the same thing take turns, in the order in which they ask. It is for flows that
/// interleave on the frame loop, not for threads.
class CoroutineLockComponent final : public Component {
 public:
  /// Null before the service wakes and after it is disposed.
  static std::shared_ptr<CoroutineLockComponent> Instance();

  void Awake();
  /// Complete on return when the key is free.
  Task<std::shared_ptr<CoroutineLock>> Wait(int64_t key);
  /// Hands the key to the first waiter that still awaits it, or frees it. The waits of the others are dropped: their
  /// flows have ended or stopped waiting.
  void Notify(int64_t key);

  void Dispose() override;

  static void Describe(TypeBuilder<CoroutineLockComponent>& type);

 private:
  /// A key is held exactly while it is listed.
  std::unordered_map<int64_t, std::shared_ptr<LockQueue>> _lockQueues;
};

class CoroutineLockAwakeSystem final
    : public ObjectSystem<CoroutineLockAwakeSystem, AwakeSystem<CoroutineLock, int64_t>> {
  void Awake(CoroutineLock& self, int64_t key) override { self.key = key; }
};

class CoroutineLockComponentAwakeSystem final
    : public ObjectSystem<CoroutineLockComponentAwakeSystem, AwakeSystem<CoroutineLockComponent>> {
  void Awake(CoroutineLockComponent& self) override { self.Awake(); }
};

}  // namespace ObelModel
