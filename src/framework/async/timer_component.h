#pragma once

#include <unordered_map>

#include "engine/core/cancellation.h"
#include "framework/collections/multi_map.h"
#include "framework/events/systems.h"

namespace ObelModel {

/// The root scene's waits, in milliseconds of real time. A wait completes in an `Update`, never inside the call that
/// starts it. A cancelled one is abandoned: whatever awaits it does not resume.
class TimerComponent final : public Component {
 public:
  Task<> WaitAsync(int64_t time, const CancellationToken& cancellationToken = {});
  /// `tillTime` is on the scale of `TimeHelper::Now`.
  Task<> WaitTillAsync(int64_t tillTime, const CancellationToken& cancellationToken = {});
  /// Abandons a wait.
  void Remove(int64_t id);

  /// Completes the waits that are due: the earliest first, and those of one time in the order they were started.
  void Update();

  static void Describe(TypeBuilder<TimerComponent>& type);

 private:
  struct Timer {
    CompletionSource<> Completion;
    Subscription Cancellation;
  };

  std::unordered_map<int64_t, Timer> _timers;
  /// From due time to ids. That of an abandoned wait stays until its time has come.
  MultiMap<int64_t, int64_t> _timeId;
};

class TimerComponentUpdateSystem final : public ObjectSystem<TimerComponentUpdateSystem, UpdateSystem<TimerComponent>> {
  void Update(TimerComponent& self) override { self.Update(); }
};

}  // namespace ObelModel
