/*
 * Finds or adds listener entries by kind of pointer event, and invokes the matching ones when a
 * handler method of the trigger raises that kind.
 */
#include "engine/ui/pointer/event_trigger.h"

namespace Engine {

void TriggerEntry::Describe(TypeBuilder<TriggerEntry>& type) {
  type.Field("Kind", &TriggerEntry::Kind).Field("Callback", &TriggerEntry::Callback);
}

std::shared_ptr<TriggerEntry> EventTrigger::EntryFor(PointerEventKind kind) {
  for (const auto& entry : Entries) {
    if (entry && entry->Kind == kind) return entry;
  }
  Entries.push_back(std::make_shared<TriggerEntry>());
  Entries.back()->Kind = kind;
  return Entries.back();
}

// Invokes all entries of the kind, in list order, though `EntryFor` hands out just the first. The
// copied shared pointers also keep an entry alive if its own callback removes it.
void EventTrigger::Raise(PointerEventKind kind, const PointerEvent& event) const {
  const auto entries = Entries;  // A listener may change the list.
  for (const auto& entry : entries) {
    if (entry && entry->Kind == kind) entry->Callback.Invoke(event);
  }
}

void EventTrigger::Describe(TypeBuilder<EventTrigger>& type) {
  type.Base<Behaviour>().Field("Entries", &EventTrigger::Entries).Method("EntryFor", &EventTrigger::EntryFor);
}

}  // namespace Engine
