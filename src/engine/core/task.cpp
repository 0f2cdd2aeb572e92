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
