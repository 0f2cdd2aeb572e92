/*
 * Lets a source cancel work that holds its tokens. Source and tokens share one state, which holds
 * the flag and the callbacks still waiting. Registrations and links to a parent refer to that
 * state weakly, so neither keeps it alive.
 */
#include "engine/core/cancellation.h"

#include <map>

#include "engine/core/console.h"
#include "engine/core/reflection.h"

namespace Engine {

struct Detail::CancellationState {
  bool IsCancelled = false;
  uint64_t LastId = 0;
  // Ids only grow, so the map's order is the order of registration.
  std::map<uint64_t, std::function<void()>> Callbacks;
  Subscription ParentLink;

  void Cancel() {
    // Set before any callback runs, so that one registered meanwhile is called at once instead of
    // being stored. Each callback leaves the map before its call, so it may end its own or other
    // registrations, and a second cancellation finds nothing to run.
    IsCancelled = true;
    while (!Callbacks.empty()) Guarded(Callbacks.extract(Callbacks.begin()).mapped());
  }
};

bool CancellationToken::IsCancelled() const { return _state && _state->IsCancelled; }

void CancellationToken::ThrowIfCancelled() const {
  if (IsCancelled()) throw OperationCancelled();
}

Subscription CancellationToken::Register(std::function<void()> callback) const {
  if (!_state) return {};
  if (_state->IsCancelled) {
    // Runs in the caller's own stack: what it throws reaches the caller, whereas `Cancel` logs it.
    callback();
    return {};
  }
  const uint64_t id = ++_state->LastId;
  _state->Callbacks.emplace(id, std::move(callback));
  return Subscription([weak = std::weak_ptr(_state), id] {
    // Extracted first, because dropping the callback may end other registrations.
    if (const auto state = weak.lock()) state->Callbacks.extract(id);
  });
}

void CancellationToken::Describe(TypeBuilder<CancellationToken>& type) {
  type.Property("IsCancelled", &CancellationToken::IsCancelled);
}

CancellationSource::CancellationSource() { _token._state = std::make_shared<Detail::CancellationState>(); }

CancellationSource CancellationSource::LinkedTo(const CancellationToken& parent) {
  CancellationSource source;
  // The link lives in the child's state and ends with it, so a long-lived parent does not collect
  // dead children. If the parent is already cancelled, the new source is cancelled here.
  source._token._state->ParentLink = parent.Register([weak = std::weak_ptr(source._token._state)] {
    if (const auto state = weak.lock()) state->Cancel();
  });
  return source;
}

void CancellationSource::Cancel() const {
  const auto state = _token._state;  // A callback may replace this source.
  state->Cancel();
}

void CancellationSource::Describe(TypeBuilder<CancellationSource>& type) {
  type.Property("Token", &CancellationSource::Token)
      .Property("IsCancelled", &CancellationSource::IsCancelled)
      .Method("Cancel", &CancellationSource::Cancel);
}

}  // namespace Engine
