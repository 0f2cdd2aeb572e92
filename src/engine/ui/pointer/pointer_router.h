#pragma once

#include <map>
#include <vector>

#include "engine/core/event.h"
#include "engine/device/input.h"
#include "engine/ui/pointer/pointer_event.h"

namespace Engine {

/// Turns each frame's raw input into the events that `PointerHandler` describes.
class PointerRouter {
 public:
  /// How far a pressed pointer must move to begin a drag, in pixels.
  static constexpr float DragThreshold = 10;

  PointerRouter();

 private:
  struct Pointer {
    PointerEvent Event;
    /// The hovered object and all above it.
    std::vector<Ref<SceneObject>> Entered;
    /// Who is owed the release, and who would get the click.
    Ref<SceneObject> Pressed;
    Ref<SceneObject> Clickable;
    bool IsDragging = false;
  };

  void Route(const PointerInput& input);
  static void Hover(Pointer& pointer, const Ref<SceneObject>& object);
  static void Press(Pointer& pointer);
  void Move(Pointer& pointer) const;
  static void Release(Pointer& pointer);

  std::map<int, Pointer> _pointers;
  Subscription _input;
};

}  // namespace Engine
