#include "engine/core/global.h"

#include <vector>

#include "engine/core/errors.h"

namespace Engine {
namespace {

constinit std::recursive_mutex scopeMutex;
constinit std::atomic<std::vector<void (*)()>*> destroyers = nullptr;

}  // namespace

GlobalScope::GlobalScope() {
  if (IsOpen()) throw InvalidOperationError("Another application is running.");
  destroyers = new std::vector<void (*)()>;
}

GlobalScope::~GlobalScope() {
  // A destructor may bring a slot back, or join a thread that is making one, so it runs outside the lock.
  std::unique_lock lock(scopeMutex);
  while (!destroyers.load()->empty()) {
    const auto destroy = destroyers.load()->back();
    destroyers.load()->pop_back();
    lock.unlock();
    destroy();
    lock.lock();
  }
  delete destroyers.exchange(nullptr);
}

bool GlobalScope::IsOpen() { return destroyers != nullptr; }

std::unique_lock<std::recursive_mutex> GlobalScope::Lock() {
  std::unique_lock lock(scopeMutex);
  if (!IsOpen()) throw InvalidOperationError("No application is running.");
  return lock;
}

void GlobalScope::OnClose(void (*destroy)()) { destroyers.load()->push_back(destroy); }

}  // namespace Engine
