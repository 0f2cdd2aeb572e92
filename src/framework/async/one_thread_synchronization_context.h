#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/frame_loop.h"
#include "framework/model.h"

namespace ObelModel {

/// Brings work from other threads to the thread that made it, where it runs when the owner calls `Update`.
class OneThreadSynchronizationContext final : public SynchronizationContext {
 public:
  /// Belongs to the thread that first asks for it.
  static std::shared_ptr<OneThreadSynchronizationContext> Instance();

  /// On the context's own thread the work runs inside the call. Safe on any thread.
  void Post(std::function<void()> work) override;
  /// Runs queued work until there is none left. An exception ends it and leaves the rest queued.
  void Update();

  static void Describe(TypeBuilder<OneThreadSynchronizationContext>& type);

 private:
  const std::thread::id _mainThreadId = std::this_thread::get_id();
  std::mutex _mutex;
  std::deque<std::function<void()>> _queue;
};

}  // namespace ObelModel
