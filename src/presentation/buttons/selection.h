#pragma once

#include <memory>
#include <optional>

#include "engine/core/waits.h"
#include "engine/scene/wired_event.h"
#include "presentation/buttons/action_helper.h"

namespace ObelModel {

/// One wait for the player to pick among several widgets. Copies share the pick.
template <class Widget>
class Selection {
 public:
  /// When `event`, which belongs to the widget, is raised, the widget is picked and the event loses all its
  /// run-time listeners. The listener stays until then, also after the wait.
  template <class... Arguments>
  void Offer(const Ref<Widget>& widget, WiredEvent<Arguments...>& event) const {
    ActionHelper::Add(event, [pick = _pick, widget, &event] {
      *pick = widget;
      event.RemoveAllListeners();
    });
  }

  /// The widget picked last, if any.
  const std::optional<Ref<Widget>>& Pick() const { return *_pick; }
  /// Looks for a pick once a frame. Cancelling fails it at once.
  Task<Ref<Widget>> Wait(const CancellationToken& ct) const { return WithCancellation(Poll(*this, ct), ct); }

 private:
  static Task<Ref<Widget>> Poll(Selection selection, CancellationToken ct) {
    ct.ThrowIfCancelled();
    while (!selection.Pick()) co_await NextFrame(ct);
    co_return *selection.Pick();
  }

  std::shared_ptr<std::optional<Ref<Widget>>> _pick = std::make_shared<std::optional<Ref<Widget>>>();
};

}  // namespace ObelModel
