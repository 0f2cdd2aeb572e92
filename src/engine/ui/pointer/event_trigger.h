#pragma once

#include <memory>
#include <vector>

#include "engine/scene/wired_event.h"
#include "engine/ui/pointer/pointer_event.h"

namespace Engine {

enum class PointerEventKind { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Drop };
OBEL_ENUM(PointerEventKind, Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Drop);

/// The listeners for one kind of pointer event. In a scene file: `["Down", [["Hint", "SetActive", [false]]]]`.
struct TriggerEntry {
  PointerEventKind Kind = PointerEventKind::Click;
  WiredEvent<PointerEvent> Callback;

  static void Describe(TypeBuilder<TriggerEntry>& type);
};

/// Turns its object's pointer events into events that a scene file or script code can listen to. It takes every
/// kind of event, so none reaches the objects above it.
class EventTrigger : public Behaviour,
                     public HoverHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public ClickHandler,
                     public DragHandler,
                     public DropHandler {
 public:
  std::vector<std::shared_ptr<TriggerEntry>> Entries;

  /// The first entry of that kind; one is appended when there is none.
  std::shared_ptr<TriggerEntry> EntryFor(PointerEventKind kind);

  void OnPointerEnter(const PointerEvent& event) override { Raise(PointerEventKind::Enter, event); }
  void OnPointerExit(const PointerEvent& event) override { Raise(PointerEventKind::Exit, event); }
  void OnPointerDown(const PointerEvent& event) override { Raise(PointerEventKind::Down, event); }
  void OnPointerUp(const PointerEvent& event) override { Raise(PointerEventKind::Up, event); }
  void OnPointerClick(const PointerEvent& event) override { Raise(PointerEventKind::Click, event); }
  void OnBeginDrag(const PointerEvent& event) override { Raise(PointerEventKind::BeginDrag, event); }
  void OnDrag(const PointerEvent& event) override { Raise(PointerEventKind::Drag, event); }
  void OnEndDrag(const PointerEvent& event) override { Raise(PointerEventKind::EndDrag, event); }
  void OnDrop(const PointerEvent& event) override { Raise(PointerEventKind::Drop, event); }

  static void Describe(TypeBuilder<EventTrigger>& type);

 private:
  void Raise(PointerEventKind kind, const PointerEvent& event) const;
};

}  // namespace Engine
