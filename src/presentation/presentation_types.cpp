#include "presentation/presentation_types.h"

#include "engine/core/assembly.h"
#include "presentation/buttons/action_helper.h"
#include "presentation/buttons/button_state_ex.h"
#include "presentation/buttons/event_trigger_ex.h"
#include "presentation/buttons/ui_button_helper.h"
#include "presentation/lists/recyclable_scroll_view.h"
#include "presentation/widgets/fps_display.h"
#include "presentation/widgets/screen_safe_area_adapter.h"
#include "presentation/widgets/sprite_swap.h"
#include "presentation/widgets/tab_group.h"
#include "presentation/widgets/text_fit.h"

namespace ObelModel {

void AddPresentationTypes(Assembly& assembly) {
  assembly.Add<ActionHelper, ButtonConfig, ButtonEx, ButtonState, ButtonStateEx, UIButtonHelper>();
  assembly.Add<EventTriggerEx, EventTriggerHelper>();
  assembly.Add<RecyclableScrollView, RecyclableScrollView::DirectionType>();
  assembly.Add<FPSDisplay, ScreenSafeAreaAdapter, SpriteSourceType, SpriteSwap, TabGroup, TextFit>();
}

}  // namespace ObelModel
