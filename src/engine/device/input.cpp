/*
 * Turns injected pointer events into the pointer state that the rest of the program reads. Events
 * queue up during one frame and take effect in the next. `Inject` and all the readers go through
 * `Current`, which applies the queue on the first call in a new frame, so the state then stays the
 * same for the whole frame.
 */
#include "engine/device/input.h"

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/reflection.h"

namespace Engine {
namespace {

struct Pointers {
  /// The frame that the state belongs to, and in which `Queued` was injected.
  int64_t Frame = 0;
  std::vector<PointerInput> Queued;
  std::vector<PointerInput> Events;
  /// The fingers that are down, the oldest first.
  std::vector<int> Touches;
  Vector2 Position;
  Vector2 FirstTouchDelta;
  bool IsMultiTouchEnabled = true;

  /// Returns whether the input counts.
  bool Apply(const PointerInput& input) {
    // Both flags are taken before `Touches` changes, so the first finger still sets the position
    // with its `Up`.
    const bool isDown = std::ranges::count(Touches, input.Pointer) > 0;
    const bool isFirst = Touches.empty() || Touches.front() == input.Pointer;
    switch (input.Action) {
      case PointerAction::Down:
        // With multi-touch off, a second finger is never recorded, and its later moves and release
        // are dropped as well.
        if (isDown || (!isFirst && !IsMultiTouchEnabled)) return false;
        Touches.push_back(input.Pointer);
        break;
      case PointerAction::Move:
        // Pointer 0 may move with nothing down, which updates the position without a touch.
        if (!isDown && (!Touches.empty() || input.Pointer != 0)) return false;
        break;
      case PointerAction::Up:
        if (!isDown) return false;
        std::erase(Touches, input.Pointer);
        break;
    }
    // Movement counts only if this finger also set the last position. Say finger 1 lifts at (100,
    // 100) and finger 2 moves to (410, 100): the position jumps but adds no delta, and only finger
    // 2's next move counts.
    if (isFirst && isDown && _positionOwner == input.Pointer) FirstTouchDelta += input.Position - Position;
    if (isFirst) {
      Position = input.Position;
      _positionOwner = input.Pointer;
    }
    return true;
  }

  void ForgetMovement() {
    Events.clear();
    FirstTouchDelta = {};
  }

 private:
  int _positionOwner = 0;
};

// Catching up on first use in a frame spares the readers from depending on their order in the input phase.
Pointers& Current() {
  Pointers& pointers = Global<Pointers>::Get();
  const int64_t framesPassed = Clock::FrameCount() - std::exchange(pointers.Frame, Clock::FrameCount());
  if (framesPassed == 0) return pointers;

  pointers.ForgetMovement();
  for (const PointerInput& input : pointers.Queued) {
    if (pointers.Apply(input)) pointers.Events.push_back(input);
  }
  pointers.Queued.clear();
  // Input queued in frame 10 but first read in frame 12 still updates touches and position. Its
  // events and delta belonged to frame 11, so they are discarded.
  if (framesPassed > 1) pointers.ForgetMovement();
  return pointers;
}

}  // namespace

// Going through `Current` first applies what an earlier frame queued, so the queue never mixes
// frames.
void Input::Inject(const PointerInput& input) { Current().Queued.push_back(input); }

// The span is valid only within this frame, as the next one refills the list.
std::span<const PointerInput> Input::Events() { return Current().Events; }

Vector2 Input::PointerPosition() { return Current().Position; }

int Input::TouchCount() { return static_cast<int>(Current().Touches.size()); }

Vector2 Input::FirstTouchDelta() { return Current().FirstTouchDelta; }

bool Input::IsMultiTouchEnabled() { return Current().IsMultiTouchEnabled; }

void Input::SetMultiTouchEnabled(bool enabled) { Current().IsMultiTouchEnabled = enabled; }

void Input::Describe(TypeBuilder<Input>& type) {
  type.StaticProperty("PointerPosition", &PointerPosition)
      .StaticProperty("TouchCount", &TouchCount)
      .StaticProperty("FirstTouchDelta", &FirstTouchDelta)
      .StaticProperty("IsMultiTouchEnabled", &IsMultiTouchEnabled, &SetMultiTouchEnabled);
}

}  // namespace Engine
