#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <thread>

namespace StandIns::Update {

/// Runs tasks on a thread of its own, one at a time: the highest priority first, and of equals the oldest.
/// A task that is paused while it runs is stopped, and starts over when it is resumed.
class TaskQueue {
 public:
  /// Throws `Failure` to fail.
  using Work = std::function<void(uint64_t id, const std::stop_token& stop)>;
  /// Called on the queue's thread, unless the task has been removed. The error is 0 for a success.
  using Ending = std::function<void(uint64_t id, uint32_t error)>;

  explicit TaskQueue(bool isHeld);

  uint64_t Add(uint32_t priority, Work work, Ending onEnd);
  /// These return false for a task that has ended.
  bool Remove(uint64_t id);
  bool SetPaused(uint64_t id, bool isPaused);
  bool SetPriority(uint64_t id, uint32_t priority);
  /// Pauses or resumes the whole queue.
  void SetHeld(bool isHeld);

 private:
  struct Task {
    uint32_t Priority;
    Work Run;
    Ending OnEnd;
    bool IsPaused = false;
  };

  void Serve(const std::stop_token& shutdown);
  /// 0 when no task may run.
  uint64_t NextId() const;

  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::map<uint64_t, Task> _tasks;
  uint64_t _lastId = 0;
  bool _isHeld;
  uint64_t _runningId = 0;
  std::stop_source _runningStop;
  /// The last member, so that it has stopped before the others go.
  std::jthread _worker;
};

}  // namespace StandIns::Update
