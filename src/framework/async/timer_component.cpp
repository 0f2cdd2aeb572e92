#include "framework/async/timer_component.h"

#include "framework/async/time_helper.h"

namespace ObelModel {

Task<> TimerComponent::WaitAsync(int64_t time, const CancellationToken& cancellationToken) {
  const int64_t now = TimeHelper::Now();
  return WaitTillAsync(now + std::min(time, std::numeric_limits<int64_t>::max() - now), cancellationToken);
}

Task<> TimerComponent::WaitTillAsync(int64_t tillTime, const CancellationToken& cancellationToken) {
  const CompletionSource<> completion;
  if (cancellationToken.IsCancelled()) return completion.GetTask();

  // The counter in an id wraps, so a very busy second may offer one that is still pending.
  int64_t id = IdGenerater::GenerateId();
  while (_timers.contains(id)) id += 1 << 16;
  _timers.emplace(id, Timer{completion, cancellationToken.Register([this, id] { Remove(id); })});
  _timeId.Add(tillTime, id);
  return completion.GetTask();
}

void TimerComponent::Remove(int64_t id) {
  // Abandoning the wait runs destructors that may come back here, so the entry leaves the map first.
  const auto timer = _timers.extract(id);
}

void TimerComponent::Update() {
  if (_timeId.Count() == 0) return;
  const int64_t now = TimeHelper::Now();
  std::vector<int64_t> due;
  while (_timeId.Count() > 0 && _timeId.FirstKey() <= now) {
    std::ranges::copy(_timeId.First().second, std::back_inserter(due));
    _timeId.Remove(_timeId.FirstKey());
  }
  for (const int64_t id : due) {
    if (const auto timer = _timers.extract(id)) timer.mapped().Completion.TrySetResult();
  }
}

void TimerComponent::Describe(TypeBuilder<TimerComponent>& type) {
  type.Base<Component>()
      .Method("WaitAsync", &TimerComponent::WaitAsync, CancellationToken())
      .Method("WaitTillAsync", &TimerComponent::WaitTillAsync, CancellationToken())
      .Method("Remove", &TimerComponent::Remove);
}

}  // namespace ObelModel
