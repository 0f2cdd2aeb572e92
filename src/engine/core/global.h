#pragma once

#include <atomic>
#include <mutex>

namespace Engine {

/// The lifetime of all `Global` slots. The `Application` owns one; only one can exist at a time.
class GlobalScope {
 public:
  GlobalScope();
  /// Destroys the slots' values, the youngest first.
  ~GlobalScope();
  GlobalScope(const GlobalScope&) = delete;
  GlobalScope& operator=(const GlobalScope&) = delete;

  static bool IsOpen();

 private:
  template <class T>
  friend class Global;

  /// Throws `InvalidOperationError` when no scope is open.
  static std::unique_lock<std::recursive_mutex> Lock();
  static void OnClose(void (*destroy)());
};

/// The one `T` of the running application: process-wide state without static construction or destruction.
/// Getting the value is safe on any thread; using it is as safe as `T` makes it.
template <class T>
class Global {
 public:
  /// Makes the value on first use.
  static T& Get() {
    T* value = Find();
    return value ? *value : Make();
  }

  /// Null before the first use and from the start of its destruction on. This is the form for destructors.
  static T* Find() { return _value.load(std::memory_order_acquire); }

 private:
  static T& Make() {
    const auto lock = GlobalScope::Lock();
    if (!Find()) {
      _value.store(new T(), std::memory_order_release);
      GlobalScope::OnClose([] { delete _value.exchange(nullptr); });
    }
    return *Find();
  }

  static inline std::atomic<T*> _value = nullptr;
};

}  // namespace Engine
