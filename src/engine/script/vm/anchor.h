#pragma once

#include <memory>
#include <mutex>
#include <vector>

struct lua_State;

namespace Engine::Vm {

/// The slots of the anchors that have been dropped, until the machine frees them.
struct DroppedAnchors {
  std::mutex Mutex;
  std::vector<int> Slots;
};

/// Keeps a Lua value from being collected. Dropping it does not touch Lua, so that may happen on any thread, inside
/// the collector, or after the machine has gone.
class Anchor {
 public:
  Anchor(lua_State* lua, int index);
  Anchor(Anchor&&) noexcept = default;
  ~Anchor();

  void Push(lua_State* lua) const;
  /// Holds the top of the stack instead, and pops it. It must not be nil.
  void Replace(lua_State* lua) const;

 private:
  std::shared_ptr<DroppedAnchors> _dropped;
  int _slot;
};

}  // namespace Engine::Vm
