/*
 * Adds the engine's UI types to an assembly, in groups for basics, animation, controls and pointer
 * events.
 */
#include "engine/ui/ui_types.h"

#include "engine/core/assembly.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scratch_card.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer/event_trigger.h"
#include "engine/ui/ui_animation.h"
#include "engine/ui/ui_space.h"

namespace Engine {

// Some types arrive through another type's header, such as `Graphic` through that of `Label`. A
// new UI type needs an entry in one of these calls.
void AddUiTypes(Assembly& assembly) {
  assembly.Add<Canvas, Clipper, FillDirection, Graphic, Image, Label, RawImage, UiSpace>();
  assembly.Add<UiAnimation, UiAnimationSetup, UiAnimationStage>();
  assembly.Add<Button, Control, ScratchCard, ScrollView, Slider, Toggle>();
  assembly.Add<EventTrigger, PointerEvent, PointerEventKind, TriggerEntry>();
}

}  // namespace Engine
