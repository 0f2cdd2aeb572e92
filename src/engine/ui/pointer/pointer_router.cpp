/*
 * Takes the input events of a frame one by one, finds what is under the pointer and sends the
 * handler calls that follow from it. Each pointer has its own state from its first input until its
 * release, kept in a map by pointer id. Hovering is updated before a press, move or release is
 * handled, because these look for their receivers from the hovered object upward.
 */
#include "engine/ui/pointer/pointer_router.h"

#include "engine/core/console.h"
#include "engine/core/frame_loop.h"
#include "engine/ui/pointer/hit_test.h"

namespace Engine {
namespace {

/// The nearest object from `object` up that has a running handler of one of the kinds.
template <class... Handlers>
Ref<SceneObject> FindReceiver(Ref<SceneObject> object) {
  for (; object; object = object->Parent()) {
    bool isReceiver = false;
    object->ForEachBehaviour([&](Behaviour& behaviour) {
      isReceiver |= behaviour.IsRunning() && (dynamic_cast<Handlers*>(&behaviour) || ...);
    });
    if (isReceiver) break;
  }
  return object;
}

// Calls every running handler of the interface on this one object. An empty object is allowed, so
// callers pass on receivers that were never found.
template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  if (!object) return;
  object->ForEachBehaviour([&](Behaviour& behaviour) {
    auto* handler = dynamic_cast<Handler*>(&behaviour);
    if (handler && behaviour.IsRunning()) Guarded([&] { (handler->*method)(event); });
  });
}

}  // namespace

PointerRouter::PointerRouter()
    : _input(FrameLoop::Subscribe(FramePhase::Input, [this] {
        for (const PointerInput& input : Input::Events()) Route(input);
      })) {}

void PointerRouter::Route(const PointerInput& input) {
  Pointer& pointer = _pointers[input.Pointer];
  PointerEvent& event = pointer.Event;
  const PointerHit hit = HitTest(input.Position);
  // A press has no earlier position to measure from, so it reports no movement.
  event.Delta = input.Action == PointerAction::Down ? Vector2() : input.Position - event.Position;
  event.Position = input.Position;
  Hover(pointer, hit.Object);

  if (input.Action == PointerAction::Down) {
    event.PressCamera = hit.ShownBy;
    Press(pointer);
  } else if (event.Delta != Vector2()) {
    // A release that also moved passes through here first. Pressed at x = 100 and lifted at x =
    // 112, a pointer still begins its drag before `Release` ends it.
    Move(pointer);
  }
  if (input.Action == PointerAction::Up) {
    Release(pointer);
    // Comes after `Release`, which still needs the hovered object for the click and the drop.
    Hover(pointer, nullptr);
    _pointers.erase(input.Pointer);
  }
}

void PointerRouter::Hover(Pointer& pointer, const Ref<SceneObject>& object) {
  pointer.Event.Hovered = object;
  std::vector<Ref<SceneObject>> entered;
  for (Ref<SceneObject> each = object; each; each = each->Parent()) entered.push_back(each);
  // Only the difference between the two chains is told. Going from button A to button B in the
  // same panel sends an exit to A and an enter to B, and nothing to the panel.
  const auto before = std::exchange(pointer.Entered, entered);
  for (const Ref<SceneObject>& each : before) {
    if (std::ranges::count(entered, each) == 0) Send(each, &HoverHandler::OnPointerExit, pointer.Event);
  }
  for (const Ref<SceneObject>& each : entered) {
    if (std::ranges::count(before, each) == 0) Send(each, &HoverHandler::OnPointerEnter, pointer.Event);
  }
}

// All receivers are chosen before the first call, so a handler that changes the hierarchy does not
// alter who gets the rest.
void PointerRouter::Press(Pointer& pointer) {
  PointerEvent& event = pointer.Event;
  event.PressPosition = event.Position;
  event.Dragged = FindReceiver<DragHandler>(event.Hovered);
  pointer.Clickable = FindReceiver<ClickHandler>(event.Hovered);
  // Either interface is enough, so an object that handles only the release still takes the press
  // from those above it.
  pointer.Pressed = FindReceiver<PointerDownHandler, PointerUpHandler>(event.Hovered);
  Send(pointer.Pressed, &PointerDownHandler::OnPointerDown, event);
  Send(event.Dragged, &DragHandler::OnGrabbed, event);
}

void PointerRouter::Move(Pointer& pointer) const {
  PointerEvent& event = pointer.Event;
  if (!event.Dragged) return;
  if (!pointer.IsDragging) {
    // Measured from the press, not from the last event: steps of 6 and 5 pixels in one direction
    // add up to 11 and begin the drag.
    if (glm::distance(event.Position, event.PressPosition) < DragThreshold) return;
    // An object follows one finger at a time.
    const auto dragsIt = [&](const auto& other) {
      return other.second.IsDragging && other.second.Event.Dragged == event.Dragged;
    };
    // This pointer is in the map too, but is not dragging yet and so never matches itself. The
    // test is repeated at each move, so a waiting finger can take over once the other lifts.
    if (std::ranges::any_of(_pointers, dragsIt)) return;

    pointer.IsDragging = true;
    if (pointer.Clickable != event.Dragged) pointer.Clickable = nullptr;
    // The exchange empties `Pressed`, so that `Release` does not send a second up.
    if (pointer.Pressed != event.Dragged)
      Send(std::exchange(pointer.Pressed, {}), &PointerUpHandler::OnPointerUp, event);
    Send(event.Dragged, &DragHandler::OnBeginDrag, event);
  }
  Send(event.Dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(Pointer& pointer) {
  const PointerEvent& event = pointer.Event;
  // Decided before any handler runs, since those below may change what is hovered or running.
  const bool isClick = FindReceiver<ClickHandler>(event.Hovered) == pointer.Clickable;
  Send(pointer.Pressed, &PointerUpHandler::OnPointerUp, event);
  if (pointer.IsDragging && event.Dragged) {
    const Ref<SceneObject> target = FindReceiver<DropHandler>(event.Hovered);
    if (target != event.Dragged) Send(target, &DropHandler::OnDrop, event);
    Send(event.Dragged, &DragHandler::OnEndDrag, event);
  }
  if (isClick) Send(pointer.Clickable, &ClickHandler::OnPointerClick, event);
}

}  // namespace Engine
