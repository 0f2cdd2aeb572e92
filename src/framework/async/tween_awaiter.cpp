#include "framework/async/tween_awaiter.h"

#include "engine/core/reflection.h"

namespace ObelModel {
namespace {

Task<> AsTask(TweenAwaiter awaiter) { co_await awaiter; }

}  // namespace

void TweenAwaiter::OnCompleted(const Action<>& continuation) const {
  // The kill callback comes first, because a token that is already cancelled stops the tween at once. The
  // continuation may then end the frame that this awaiter lives in, so only a copy is used.
  const TweenAwaiter awaiter = *this;
  const auto registration = std::make_shared<Subscription>();
  awaiter._tween.OnKill([registration, continuation] {
    registration->Reset();
    continuation();
  });
  *registration = awaiter._cancellationToken.Register([awaiter] { awaiter.StopTween(); });
}

void TweenAwaiter::StopTween() const {
  switch (_behaviour) {
    case TweenCancelBehaviour::Kill: return _tween.Kill(false);
    case TweenCancelBehaviour::KillWithCompleteCallback: return _tween.Kill(true);
    case TweenCancelBehaviour::Complete: return _tween.Complete();
  }
  throw ArgumentOutOfRangeError("There is no such way to cancel a tween.");
}

void TweenAwaiter::Describe(TypeBuilder<TweenAwaiter>& type) {
  // Script code awaits tasks.
  type.Constructor<Tween, CancellationToken, TweenCancelBehaviour>()
      .Method("GetAwaiter", &AsTask)
      .Property("IsCompleted", &TweenAwaiter::IsCompleted)
      .Method("OnCompleted", &TweenAwaiter::OnCompleted)
      .Method("GetResult", &TweenAwaiter::GetResult);
}

}  // namespace ObelModel
