/*
 * Keeps tasks in a map by id, from which one worker thread picks the next whenever `_changed`
 * wakes it. The other methods only edit that map under `_mutex` and ask the running task to stop.
 * A stopped task that is still in the map starts over once `NextId` picks it again.
 */
#include "standins/nimbex/update/task_queue.h"

#include "standins/nimbex/update/failure.h"

namespace StandIns::Update {

TaskQueue::TaskQueue(bool isHeld)
    : _isHeld(isHeld), _worker([this](const std::stop_token& shutdown) { Serve(shutdown); }) {}

uint64_t TaskQueue::Add(uint32_t priority, Work work, Ending onEnd) {
  const std::lock_guard lock(_mutex);
  _tasks[++_lastId] = {priority, std::move(work), std::move(onEnd)};
  _changed.notify_one();
  return _lastId;
}

bool TaskQueue::Remove(uint64_t id) {
  const std::lock_guard lock(_mutex);
  if (id == _runningId) _runningStop.request_stop();
  return _tasks.erase(id) > 0;
}

bool TaskQueue::SetPaused(uint64_t id, bool isPaused) {
  const std::lock_guard lock(_mutex);
  if (!_tasks.contains(id)) return false;
  _tasks[id].IsPaused = isPaused;
  if (isPaused && id == _runningId) _runningStop.request_stop();
  _changed.notify_one();
  return true;
}

bool TaskQueue::SetPriority(uint64_t id, uint32_t priority) {
  const std::lock_guard lock(_mutex);
  if (!_tasks.contains(id)) return false;
  _tasks[id].Priority = priority;
  return true;
}

void TaskQueue::SetHeld(bool isHeld) {
  const std::lock_guard lock(_mutex);
  _isHeld = isHeld;
  if (isHeld) _runningStop.request_stop();
  _changed.notify_one();
}

uint64_t TaskQueue::NextId() const {
  uint64_t next = 0;
  for (const auto& [id, task] : _tasks) {
    // Ids rise with age and the comparison is strict, so among priorities 5, 9 and 9 for tasks 1,
    // 2 and 3, task 2 wins.
    if (!task.IsPaused && (next == 0 || task.Priority > _tasks.at(next).Priority)) next = id;
  }
  return _isHeld ? 0 : next;
}

void TaskQueue::Serve(const std::stop_token& shutdown) {
  std::unique_lock lock(_mutex);
  while (_changed.wait(lock, shutdown, [this] { return NextId() != 0; }) && !shutdown.stop_requested()) {
    const uint64_t id = _runningId = NextId();
    // A copy, because `Remove` may erase the entry while the task runs unlocked.
    const Task task = _tasks[id];
    std::stop_source stop = _runningStop = std::stop_source();

    lock.unlock();
    const uint32_t error = Attempt([&] {
      const std::stop_callback onShutdown(shutdown, [&] { stop.request_stop(); });
      task.Run(id, stop.get_token());
    });
    lock.lock();

    _runningId = 0;
    // Removed, paused or held meanwhile: the result is dropped, even if the work had just
    // finished.
    if (stop.stop_requested()) continue;
    _tasks.erase(id);
    // Runs with `_mutex` held, so once `Remove` has returned no ending can follow; an ending must
    // not call back into the queue.
    task.OnEnd(id, error);
  }
}

}  // namespace StandIns::Update
