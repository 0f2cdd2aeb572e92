/*
 * Gives event triggers a configuration that is fetched on first use, and lets a caller await the
 * first of several triggers to report an event.
 */
#include "presentation/buttons/event_trigger_ex.h"

#include "presentation/buttons/selection.h"

namespace ObelModel {

Ref<ButtonConfig> EventTriggerEx::Config() {
  if (!_config) _config = ButtonConfig::Of(Owner());
  return _config;
}

void EventTriggerEx::Describe(TypeBuilder<EventTriggerEx>& type) {
  type.Base<EventTrigger>().Property("Config", &EventTriggerEx::Config);
}

Task<Ref<EventTriggerEx>> EventTriggerHelper::SelectEventTrigger(CancellationToken ct, PointerEventKind triggerType,
                                                                 std::vector<Ref<EventTriggerEx>> triggers) {
  // Every listener offered below writes to this one shared pick.
  const Selection<EventTriggerEx> selection;
  for (const Ref<EventTriggerEx>& trigger : triggers)
    selection.Offer(trigger, trigger->EntryFor(triggerType)->Callback);
  // The pick is polled once a frame, so if two triggers report between two looks, the later one is
  // returned.
  co_return co_await selection.Wait(ct);
}

void EventTriggerHelper::Describe(TypeBuilder<EventTriggerHelper>& type) {
  type.Static("SelectEventTrigger", &SelectEventTrigger);
}

}  // namespace ObelModel
