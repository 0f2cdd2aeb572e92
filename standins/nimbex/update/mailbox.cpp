/*
 * Queues calls under a mutex but makes them with it released, so that a call may itself post or
 * clear.
 */
#include "standins/nimbex/update/mailbox.h"

namespace StandIns::Update {

void Mailbox::Post(Kind kind, std::function<void()> call) {
  const std::lock_guard lock(_mutex);
  if (kind == Kind::Progress && !_letters.empty() && _letters.back().Kind == kind) _letters.pop_back();
  _letters.push_back({kind, std::move(call)});
}

void Mailbox::Deliver() {
  std::unique_lock lock(_mutex);
  // The count is fixed at the start, so letters posted meanwhile wait for the next poll; the
  // second test covers a `Clear` in between.
  for (size_t due = _letters.size(); due > 0 && !_letters.empty(); --due) {
    const Letter letter = std::move(_letters.front());
    _letters.pop_front();
    lock.unlock();
    letter.Call();
    if (letter.Kind == Kind::Milestone) return;
    lock.lock();
  }
}

void Mailbox::Clear() {
  const std::lock_guard lock(_mutex);
  _letters.clear();
}

}  // namespace StandIns::Update
