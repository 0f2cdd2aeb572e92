#pragma once

#include <map>
#include <memory>

#include "engine/core/global.h"

namespace StandIns::Update {

/// The objects of one class that the client holds by handle. Those it never releases end with the run.
template <class T>
class Handles {
 public:
  template <class... Arguments>
  static void* Create(Arguments&&... arguments) {
    const auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    return Objects().emplace(object.get(), object).first->first;
  }
  static void Release(void* handle) { Objects().erase(handle); }
  static T& Get(void* handle) { return *static_cast<T*>(handle); }
  /// For a call during which the client may release the object. Null for a handle that is not known.
  static std::shared_ptr<T> Share(void* handle) {
    const auto found = Objects().find(handle);
    return found != Objects().end() ? found->second : nullptr;
  }

 private:
  static auto& Objects() { return Engine::Global<std::map<void*, std::shared_ptr<T>>>::Get(); }
};

}  // namespace StandIns::Update
