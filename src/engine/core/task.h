#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

/// `Abandoned`: the task can no longer complete, and whatever awaits it is ended without resuming.
enum class TaskStatus { Pending, Succeeded, Failed, Abandoned };

template <class T = void>
class Task;

namespace Detail {
class TaskState;
}

/// The sole right to resume a suspended coroutine. Dropping it instead ends the coroutine, which is how a wait that
/// can no longer complete frees its frame and those awaiting it.
class Continuation {
 public:
  template <class Promise>
  explicit Continuation(std::coroutine_handle<Promise> frame) : Continuation(frame.promise().State) {}
  Continuation(Continuation&&) noexcept = default;
  Continuation& operator=(Continuation other) noexcept {
    std::swap(_routine, other._routine);
    return *this;
  }
  ~Continuation();

  void Resume();

 private:
  friend class Detail::TaskState;

  explicit Continuation(std::shared_ptr<Detail::TaskState> routine);

  std::shared_ptr<Detail::TaskState> _routine;
};

namespace Detail {

/// What a task's producer and its awaiters share, and for a coroutine also the record of its frame.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  /// Logs a failure that nobody looked at.
  ~TaskState();

  /// Resumes the waiters, or ends them when the task is abandoned. Does nothing the second time.
  void Settle(TaskStatus status);
  void AddWaiter(Continuation waiter);
  /// Throws the failure, or `InvalidOperationError` when there is no outcome.
  void RequireSuccess();

  void AttachFrame(std::coroutine_handle<> frame, const Managed* owner);
  /// Destroys the frame and settles the task.
  void EndFrame(TaskStatus status);
  /// Abandons waiting coroutines: all, or those whose behaviour has been destroyed.
  static void EndWaitingRoutines(bool onlyOrphans);
  /// Whether anyone still wants the outcome of this pending task: code that holds it, a coroutine that awaits it, or,
  /// through a relay, whoever wants the relay's outcome. Holds counted out by `Kept` do not count.
  bool IsAwaited() const;

  TaskStatus Status = TaskStatus::Pending;
  std::exception_ptr Failure;
  bool IsObserved = false;
  /// A relay is a coroutine that only hands on what it awaits, so it awaits on behalf of those who want its outcome, or
  /// the outcome of `Served` when that is set.
  bool IsRelay = false;
  std::weak_ptr<const TaskState> Served;
  /// Holders that keep the task but no longer want its outcome.
  int KeptCount = 0;

 private:
  friend class Engine::Continuation;

  bool IsOrphan() const { return _owner && _owner->IsDestroyed(); }
  /// The holds of this task that are neither its own nor those of coroutines that await it, and whether one of those
  /// coroutines wants it.
  bool IsWantedByWaiters(long& holds) const;

  std::vector<Continuation> _waiters;
  std::coroutine_handle<> _frame;
  const Managed* _owner = nullptr;
  bool _isWaiting = false;
  TaskState* _previous = nullptr;
  TaskState* _next = nullptr;
};

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct ResultState : TaskState {
  std::optional<Stored<T>> Result;
};

template <class T>
struct PromiseBase {
  struct Finish : std::suspend_always {
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) noexcept {
      const std::shared_ptr<TaskState> state = frame.promise().State;
      state->EndFrame(state->Failure ? TaskStatus::Failed : TaskStatus::Succeeded);
    }
  };

  std::suspend_never initial_suspend() noexcept { return {}; }
  Finish final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { State->Failure = std::current_exception(); }

  std::shared_ptr<ResultState<T>> State = std::make_shared<ResultState<T>>();
};

template <class T>
struct ReturningPromise : PromiseBase<T> {
  void return_value(T result) { this->State->Result.emplace(std::move(result)); }
};

template <>
struct ReturningPromise<void> : PromiseBase<void> {
  void return_void() {}
};

/// Awaited first in a coroutine that only hands on what it awaits: such a coroutine awaits a task only on behalf of
/// those who want its own outcome, or the outcome of the task that it serves.
struct Relay {
  template <class T>
  static Relay Serving(const Task<T>& served) {
    return {served._state};
  }

  std::shared_ptr<const TaskState> Served;

  bool await_ready() const noexcept { return false; }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> frame) const noexcept {
    frame.promise().State->IsRelay = true;
    frame.promise().State->Served = Served;
    return false;
  }
  void await_resume() const noexcept {}
};

}  // namespace Detail

/// The outcome of an asynchronous operation, and the return type of coroutines. Main thread only.
///
/// A coroutine starts at once and goes on when what it awaits completes. It takes its arguments by value, and a
/// capturing lambda is never one. As a member of a `Reflected` object it keeps that object alive; as a member of a
/// behaviour it is abandoned when the behaviour is destroyed. A task may be copied and awaited any number of times.
template <class T>
class [[nodiscard]] Task {
 public:
  class promise_type : public Detail::ReturningPromise<T> {
   public:
    promise_type() = default;

    template <class Self>
      requires std::derived_from<Self, Reflected>
    promise_type(Self& self, auto&...) : _keepAlive(self.weak_from_this().lock()) {
      if constexpr (std::derived_from<Self, Managed>) _owner = &self;
    }

    Task get_return_object() {
      this->State->AttachFrame(std::coroutine_handle<promise_type>::from_promise(*this), _owner);
      return Task(this->State);
    }

   private:
    std::shared_ptr<const Reflected> _keepAlive;
    const Managed* _owner = nullptr;
  };

  TaskStatus Status() const { return _state->Status; }
  /// It has succeeded or failed.
  bool IsCompleted() const { return Status() == TaskStatus::Succeeded || Status() == TaskStatus::Failed; }
  /// The result of a completed task; throws the error of a failed one.
  T Result() const {
    _state->RequireSuccess();
    if constexpr (!std::is_void_v<T>) return *_state->Result;
  }

  /// Lets the task run without awaiting it. A failure other than a cancellation is logged.
  void Detach() const {}
  /// Lets the task run without awaiting it, and drops its failure on purpose.
  void Ignore() const { _state->IsObserved = true; }

  bool await_ready() const { return IsCompleted(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) const {
    const auto state = _state;  // This task may live in the frame that the call ends.
    state->AddWaiter(Continuation(frame));
  }
  T await_resume() const { return Result(); }

 private:
  template <class>
  friend class CompletionSource;
  template <class>
  friend class Kept;
  friend struct Detail::Relay;

  explicit Task(std::shared_ptr<Detail::ResultState<T>> state) : _state(std::move(state)) {}

  std::shared_ptr<Detail::ResultState<T>> _state;
};

/// The producing end of a task that is completed by hand. Awaiting code goes on inside the completing call.
/// Copies share the task; when the last one goes before it is completed, the task is abandoned.
template <class T = void>
class CompletionSource {
 public:
  Task<T> GetTask() const { return Task<T>(_producer->State); }
  bool IsPending() const { return _producer->State->Status == TaskStatus::Pending; }
  /// Whether anyone still holds or awaits the pending task, so that completing it can reach somebody.
  bool IsAwaited() const { return _producer->State->IsAwaited(); }

  /// Each of these returns false, and changes nothing, when the task is already completed.
  bool TrySetResult(Detail::Stored<T> result = {}) const {
    if (!IsPending()) return false;
    _producer->State->Result.emplace(std::move(result));
    _producer->State->Settle(TaskStatus::Succeeded);
    return true;
  }
  bool TrySetError(std::exception_ptr error) const {
    if (!IsPending()) return false;
    _producer->State->Failure = std::move(error);
    _producer->State->Settle(TaskStatus::Failed);
    return true;
  }
  bool TrySetError(const std::derived_from<std::exception> auto& error) const {
    return TrySetError(std::make_exception_ptr(error));
  }
  bool TrySetCancelled() const { return TrySetError(OperationCancelled()); }

 private:
  struct Producer {
    std::shared_ptr<Detail::ResultState<T>> State = std::make_shared<Detail::ResultState<T>>();

    ~Producer() { State->Settle(TaskStatus::Abandoned); }
  };

  std::shared_ptr<Producer> _producer = std::make_shared<Producer>();
};

/// A task in the hands of code that may await it later, as script code holds the tasks it is handed. Keeping it counts
/// as wanting its outcome until the holder says `StopWanting`, as script code does once it has awaited the task: from
/// then on only the await itself counts, so a producer that asks `CompletionSource::IsAwaited` gives up a task whose
/// wait has been cancelled or abandoned, and whoever awaits it after that is ended.
template <class T = void>
class Kept {
 public:
  explicit Kept(Task<T> task) : _task(std::move(task)) {}
  Kept(const Kept& other) : _task(other._task) {
    if (other._isUnwanted) StopWanting();
  }
  Kept& operator=(const Kept&) = delete;
  ~Kept() {
    if (_isUnwanted) --_task._state->KeptCount;
  }

  /// Does nothing the second time.
  void StopWanting() {
    if (!std::exchange(_isUnwanted, true)) ++_task._state->KeptCount;
  }

  const Task<T>& Get() const { return _task; }

 private:
  Task<T> _task;
  bool _isUnwanted = false;
};

}  // namespace Engine
