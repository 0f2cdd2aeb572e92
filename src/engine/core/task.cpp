#include "engine/core/task.h"

#include "engine/core/console.h"

namespace Engine {
namespace {

// Head of the list of all coroutine frames. It is empty whenever no application runs.
constinit Detail::TaskState* youngestRoutine = nullptr;

}  // namespace

Continuation::Continuation(std::shared_ptr<Detail::TaskState> routine) : _routine(std::move(routine)) {
  _routine->_isWaiting = true;
}

Continuation::~Continuation() {
  if (_routine) _routine->EndFrame(TaskStatus::Abandoned);
}

void Continuation::Resume() {
  const auto routine = std::move(_routine);
  if (!routine || !routine->_frame) return;
  if (routine->IsOrphan()) {
    routine->EndFrame(TaskStatus::Abandoned);
  } else {
    routine->_isWaiting = false;
    routine->_frame.resume();
  }
}

namespace Detail {

TaskState::~TaskState() {
  if (!Failure || IsObserved) return;
  Guarded([this] {
    try {
      std::rethrow_exception(Failure);
    } catch (const OperationCancelled&) {  // NOLINT(bugprone-empty-catch): somebody asked for it.
    }
  });
}

void TaskState::Settle(TaskStatus status) {
  if (Status != TaskStatus::Pending) return;
  Status = status;
  std::vector<Continuation> waiters = std::exchange(_waiters, {});
  if (status == TaskStatus::Abandoned) return;
  for (Continuation& waiter : waiters) waiter.Resume();
}

void TaskState::AddWaiter(Continuation waiter) {
  if (Status == TaskStatus::Pending) _waiters.push_back(std::move(waiter));
}

void TaskState::RequireSuccess() {
  if (Status == TaskStatus::Succeeded) return;
  if (Status != TaskStatus::Failed) throw InvalidOperationError("The task has not completed.");
  IsObserved = true;
  std::rethrow_exception(Failure);
}

void TaskState::AttachFrame(std::coroutine_handle<> frame, const Managed* owner) {
  _frame = frame;
  _owner = owner;
  _next = std::exchange(youngestRoutine, this);
  if (_next) _next->_previous = this;
}

void TaskState::EndFrame(TaskStatus status) {
  if (!_frame) return;
  (_previous ? _previous->_next : youngestRoutine) = _next;
  if (_next) _next->_previous = _previous;
  std::exchange(_frame, nullptr).destroy();
  Settle(status);
}

bool TaskState::IsAwaited() const {
  if (Status != TaskStatus::Pending) return false;
  if (IsRelay && !Served.expired()) return Served.lock()->IsAwaited();
  // Its producer or its own frame holds it once, and so does the waiter of a coroutine that waits.
  long holds = weak_from_this().use_count() - 1 - (_isWaiting && _frame ? 1 : 0) - KeptCount;
  return IsWantedByWaiters(holds) || holds > 0;
}

bool TaskState::IsWantedByWaiters(long& holds) const {
  for (const Continuation& waiter : _waiters) {
    const TaskState* routine = waiter._routine.get();
    if (!routine || !routine->_frame) continue;  // Its frame, and the hold in it, are gone.
    if (!routine->IsOrphan() && !routine->IsRelay) return true;
    --holds;  // The frame of an awaiting coroutine holds what it awaits once.
    if (routine->IsRelay && !routine->IsOrphan() && routine->IsAwaited()) return true;
  }
  return false;
}

void TaskState::EndWaitingRoutines(bool onlyOrphans) {
  // Ending a frame runs destructors, which may end or start others.
  std::vector<std::shared_ptr<TaskState>> doomed;
  do {
    doomed.clear();
    for (TaskState* routine = youngestRoutine; routine; routine = routine->_next) {
      if (routine->_isWaiting && (!onlyOrphans || routine->IsOrphan())) doomed.push_back(routine->shared_from_this());
    }
    for (const auto& routine : doomed) routine->EndFrame(TaskStatus::Abandoned);
  } while (!doomed.empty());
}

}  // namespace Detail
}  // namespace Engine
