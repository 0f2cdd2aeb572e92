#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/callback.h"

namespace Engine {

/// Keeps a listener on an event until it is destroyed or reset. It may outlive the event.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> end) : _end(std::move(end)) {}
  Subscription(Subscription&& other) noexcept : _end(std::exchange(other._end, nullptr)) {}
  Subscription& operator=(Subscription other) noexcept {
    std::swap(_end, other._end);
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (_end) std::exchange(_end, nullptr)();
  }
  /// Leaves the listener in place for as long as the event lives.
  void Keep() { _end = nullptr; }

 private:
  std::function<void()> _end;
};

/// A list of listeners that may be changed from any thread, also while it is being raised: a raise calls the
/// listeners that were there when it began, in the order they were added.
template <class Listener>
class Multicast {
  using List = std::vector<Listener>;

 public:
  Multicast() = default;
  Multicast(const Multicast&) = delete;
  Multicast& operator=(const Multicast&) = delete;

  /// A listener that is added twice runs twice. An empty one is ignored.
  void Add(Listener listener) {
    if (listener) _state->Edit([&](List& list) { list.push_back(std::move(listener)); });
  }
  /// Removes the last registration that equals `listener`.
  void Remove(const Listener& listener) { _state->Remove(listener); }
  void Clear() {
    _state->Edit([](List& list) { list.clear(); });
  }
  Subscription Subscribe(Listener listener) {
    Add(listener);
    return Subscription([weak = std::weak_ptr(_state), listener] {
      if (const auto state = weak.lock()) state->Remove(listener);
    });
  }

  bool IsEmpty() const { return !Listeners(); }
  /// The listeners of this moment, or null when there are none.
  std::shared_ptr<const List> Listeners() const {
    const std::lock_guard lock(_state->Mutex);
    return _state->Current;
  }

  /// Raises the event and returns the last listener's result. A listener's exception ends the raise.
  template <class... Arguments>
  auto operator()(Arguments&&... arguments) const {
    using Result = std::invoke_result_t<Listener, Arguments&...>;
    const auto listeners = Listeners();
    if (!listeners) return Result();
    for (size_t i = 0; i + 1 < listeners->size(); ++i) (*listeners)[i](arguments...);
    return listeners->back()(arguments...);
  }

  template <std::same_as<TypeBuilder<Multicast>> Builder>
  static void Describe(Builder& type) {
    type.Method("Add", &Multicast::Add).Method("Remove", &Multicast::Remove).Method("Clear", &Multicast::Clear);
  }

 private:
  struct State {
    std::mutex Mutex;
    std::shared_ptr<const List> Current;

    void Edit(auto change) {
      std::shared_ptr<const List> retired;  // Outlives the lock: a listener's destructor may use the event.
      const std::lock_guard lock(Mutex);
      List list = Current ? *Current : List();
      change(list);
      retired = std::exchange(Current, list.empty() ? nullptr : std::make_shared<const List>(std::move(list)));
    }

    void Remove(const Listener& listener) {
      Edit([&](List& list) {
        const auto last = std::find(list.rbegin(), list.rend(), listener);
        if (last != list.rend()) list.erase(std::prev(last.base()));
      });
    }
  };

  std::shared_ptr<State> _state = std::make_shared<State>();
};

template <class... Arguments>
using Event = Multicast<Action<Arguments...>>;

}  // namespace Engine
