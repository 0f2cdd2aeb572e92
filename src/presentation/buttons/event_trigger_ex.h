#pragma once

#include <vector>

#include "engine/core/cancellation.h"
#include "engine/ui/pointer/event_trigger.h"
#include "presentation/buttons/button_config.h"

namespace ObelModel {

/// An event trigger that has a configuration like the game's buttons.
class EventTriggerEx final : public EventTrigger {
 public:
  Ref<ButtonConfig> Config();

  static void Describe(TypeBuilder<EventTriggerEx>& type);

 private:
  Ref<ButtonConfig> _config;
};

class EventTriggerHelper {
 public:
  /// Waits until one of the triggers reports that kind of event; its entry then loses all its run-time listeners.
  /// Fails with `OperationCancelled` when `ct` is cancelled.
  static Task<Ref<EventTriggerEx>> SelectEventTrigger(CancellationToken ct, PointerEventKind triggerType,
                                                      std::vector<Ref<EventTriggerEx>> triggers);

  static void Describe(TypeBuilder<EventTriggerHelper>& type);
};

}  // namespace ObelModel
