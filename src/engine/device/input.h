#pragma once

#include <span>

#include "engine/core/math.h"

namespace Engine {

enum class PointerAction { Down, Move, Up };

/// One thing that a finger or the mouse did. The mouse counts as a finger while its left button is held, and also
/// reports moves while it is not.
struct PointerInput {
  PointerAction Action = PointerAction::Move;
  /// In screen pixels, from the lower left.
  Vector2 Position;
  /// Tells the fingers apart; the mouse is 0.
  int Pointer = 0;
};

/// The raw state of the pointers. It changes only between frames. Main thread only.
class Input {
 public:
  /// Queues input for the next frame. This is the one way in, for the window and for tests.
  static void Inject(const PointerInput& input);
  /// This frame's input in its order. Each `Up` follows a `Down` of its pointer; ignored fingers are left out.
  static std::span<const PointerInput> Events();

  /// Where the first finger or the mouse is, or last was.
  static Vector2 PointerPosition();
  static int TouchCount();
  /// How far the first finger has moved since the previous frame.
  static Vector2 FirstTouchDelta();

  /// On at first. While it is off, a finger that comes down beside another is ignored until it is lifted.
  static bool IsMultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  static void Describe(TypeBuilder<Input>& type);
};

}  // namespace Engine
