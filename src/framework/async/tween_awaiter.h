#pragma once

#include "engine/tween/tween.h"
#include "framework/model.h"

namespace ObelModel {

/// What cancelling a wait does to its tween.
enum class TweenCancelBehaviour { Kill, KillWithCompleteCallback, Complete };
OBEL_ENUM(TweenCancelBehaviour, Kill, KillWithCompleteCallback, Complete);

/// `co_await TweenAwaiter(tween, token, behaviour)` goes on when the tween has ended in any way, and throws
/// `OperationCancelled` if the token is cancelled by then. It takes the place of the tween's kill callback.
class TweenAwaiter {
 public:
  TweenAwaiter(Tween tween, CancellationToken cancellationToken, TweenCancelBehaviour behaviour)
      : _tween(std::move(tween)), _cancellationToken(std::move(cancellationToken)), _behaviour(behaviour) {}

  TweenAwaiter GetAwaiter() const { return *this; }
  bool IsCompleted() const { return !_tween.IsPlaying(); }
  void OnCompleted(const Action<>& continuation) const;
  void UnsafeOnCompleted(const Action<>& continuation) const { OnCompleted(continuation); }
  void GetResult() const { _cancellationToken.ThrowIfCancelled(); }

  bool await_ready() const { return IsCompleted(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) const {
    OnCompleted([continuation = std::make_shared<Continuation>(frame)] { continuation->Resume(); });
  }
  void await_resume() const { GetResult(); }

  static void Describe(TypeBuilder<TweenAwaiter>& type);

 private:
  void StopTween() const;

  Tween _tween;
  CancellationToken _cancellationToken;
  TweenCancelBehaviour _behaviour;
};

}  // namespace ObelModel
