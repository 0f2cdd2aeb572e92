#pragma once

#include "engine/core/math.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// What a finger or the mouse is doing. Positions are screen pixels.
struct PointerEvent {
  Vector2 Position;
  /// The movement since the pointer's previous event.
  Vector2 Delta;
  Vector2 PressPosition;
  /// The frontmost object under the pointer, if any.
  Ref<SceneObject> Hovered;
  /// The object that this press drags, or would drag if the pointer moved.
  Ref<SceneObject> Dragged;
  /// The camera that showed what was pressed; empty for a canvas without one.
  Ref<Camera> PressCamera;

  static void Describe(TypeBuilder<PointerEvent>& type);
};

/// A behaviour receives pointer events by deriving from the interfaces below. An event starts at the frontmost UI
/// graphic or box collider under the pointer and goes to the nearest object, from there up, that has a running
/// handler for it. A release sends, in this order: up, drop, end drag, click.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

 protected:
  /// The first handler starts the routing of pointer input.
  PointerHandler();
};

class PointerDownHandler : public PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Hears of the release wherever it happens, or earlier when another object begins to drag.
class PointerUpHandler : public PointerHandler {
 public:
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A click is a press and a release on the same object, unless another object was dragged in between.
class ClickHandler : public PointerHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// A drag begins once the pointer has moved a few pixels from where it was pressed.
class DragHandler : public PointerHandler {
 public:
  /// At the press, whether or not a drag follows.
  virtual void OnGrabbed(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// Hears of a drag that is released over its object; `Dragged` tells what was dragged.
class DropHandler : public PointerHandler {
 public:
  virtual void OnDrop(const PointerEvent& event) = 0;
};

/// Hears when a pointer comes over its object or anything below it, and when the pointer leaves or is lifted.
class HoverHandler : public PointerHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

}  // namespace Engine
