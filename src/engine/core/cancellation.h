#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/task.h"

namespace Engine {

namespace Detail {
struct CancellationState;
}

/// Tells an operation that its caller no longer wants it. A default token is never cancelled. Main thread only.
class CancellationToken {
 public:
  CancellationToken() = default;

  bool CanBeCancelled() const { return _state != nullptr; }
  bool IsCancelled() const;
  /// Throws `OperationCancelled`.
  void ThrowIfCancelled() const;
  /// Runs `callback` on cancellation, at once when that has already happened, unless the subscription ends first.
  Subscription Register(std::function<void()> callback) const;

  static void Describe(TypeBuilder<CancellationToken>& type);

 private:
  friend class CancellationSource;

  std::shared_ptr<Detail::CancellationState> _state;
};

/// Hands out tokens and cancels them. Copies share one state; dropping a source cancels nothing.
class CancellationSource {
 public:
  CancellationSource();
  /// A source that is also cancelled when `parent` is.
  static CancellationSource LinkedTo(const CancellationToken& parent);

  CancellationToken Token() const { return _token; }
  bool IsCancelled() const { return _token.IsCancelled(); }
  /// Runs the registered callbacks in their order; their errors are logged. Does nothing the second time.
  void Cancel() const;

  static void Describe(TypeBuilder<CancellationSource>& type);

 private:
  CancellationToken _token;
};

namespace Detail {

template <class T>
Task<> Forward(Task<T> task, CompletionSource<T> outcome, [[maybe_unused]] Subscription cancellation) {
  co_await Relay::Serving(outcome.GetTask());
  try {
    if constexpr (std::is_void_v<T>) {
      co_await task;
      outcome.TrySetResult();
    } else {
      outcome.TrySetResult(co_await task);
    }
  } catch (...) {
    outcome.TrySetError(std::current_exception());
  }
}

}  // namespace Detail

/// The outcome of `task`, or `OperationCancelled` as soon as the token is cancelled. `task` itself goes on.
template <class T>
Task<T> WithCancellation(Task<T> task, const CancellationToken& token) {
  if (!token.CanBeCancelled()) return task;
  const CompletionSource<T> outcome;
  Detail::Forward(std::move(task), outcome, token.Register([outcome] { outcome.TrySetCancelled(); })).Detach();
  return outcome.GetTask();
}

}  // namespace Engine
