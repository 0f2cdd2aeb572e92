#pragma once

#include <mutex>

#include "framework/model.h"

namespace ObelModel {

/// Enters a monitor if no other thread is in it, and never waits. It leaves when it is disposed or destroyed.
class TryLock {
 public:
  explicit TryLock(std::recursive_mutex& monitor) : _locked(monitor, std::try_to_lock) {}

  bool HasLock() const { return _locked.owns_lock(); }
  void Dispose() { _locked = {}; }

 private:
  std::unique_lock<std::recursive_mutex> _locked;
};

}  // namespace ObelModel
