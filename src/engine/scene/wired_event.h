#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/reflection.h"

namespace Engine {

/// A listener written in a scene file: `["Door:Gate", "Open", [2]]` calls `Open(2)` on the `Gate` of the object
/// "Door". Without arguments of its own it passes the event's, when the method takes them.
struct WiredCall {
  Ref<Managed> Target;
  std::string Method;
  std::vector<Value> Arguments;
  /// The one argument of a call that passes an object or behaviour.
  Ref<Managed> Link;

  /// Does nothing once the target is destroyed.
  void Invoke(std::span<const Value> eventArguments) const;

  static void Describe(TypeBuilder<WiredCall>& type);
};

/// An event of a behaviour whose listeners come from the scene file or are added at run time. The two kinds are
/// kept apart: only the wired ones are copied with the object, and only the others can be removed.
template <class... Arguments>
class WiredEvent {
 public:
  using Listener = Callback<void(Arguments...), struct WiredListenerTag>;

  void AddListener(Listener listener) { _listeners.Add(std::move(listener)); }
  void RemoveListener(const Listener& listener) { _listeners.Remove(listener); }
  void RemoveAllListeners() { _listeners.Clear(); }

  /// Calls the wired listeners, then the others that were there when the call began.
  void Invoke(Arguments... arguments) const {
    const auto listeners = _listeners.Listeners();
    for (const WiredCall& call : _wired) call.Invoke(std::array<Value, sizeof...(Arguments)>{Value::Of(arguments)...});
    if (!listeners) return;
    for (const Listener& listener : *listeners) listener(arguments...);
  }

  static void Describe(TypeBuilder<WiredEvent>& type) {
    type.Field("Wired", &WiredEvent::_wired)
        .Method("AddListener", &WiredEvent::AddListener)
        .Method("RemoveListener", &WiredEvent::RemoveListener)
        .Method("RemoveAllListeners", &WiredEvent::RemoveAllListeners)
        .Method("Invoke", &WiredEvent::Invoke);
  }

 private:
  std::vector<WiredCall> _wired;
  Multicast<Listener> _listeners;
};

}  // namespace Engine
