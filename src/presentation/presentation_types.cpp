/*
 * Registers the types of the presentation services with an assembly, in one function and grouped
 * by feature. Behaviours, components, their systems and plain enums go through the same variadic
 * call. Adding a type here also takes an include of the header that declares it.
 */
#include "presentation/presentation_types.h"

#include "engine/core/assembly.h"
#include "presentation/assets/addressable_component.h"
#include "presentation/assets/atlas_component.h"
#include "presentation/audio/music_component.h"
#include "presentation/buttons/action_helper.h"
#include "presentation/buttons/button_state_ex.h"
#include "presentation/buttons/event_trigger_ex.h"
#include "presentation/buttons/ui_button_helper.h"
#include "presentation/lists/recyclable_scroll_view.h"
#include "presentation/permission_helper.h"
#include "presentation/post_processing/no_pp_camera_sync.h"
#include "presentation/post_processing/post_processing_track.h"
#include "presentation/post_processing/post_processing_trigger.h"
#include "presentation/reddot/reddot_component.h"
#include "presentation/reddot/reddot_ui.h"
#include "presentation/scene_loading/scene_change_component.h"
#include "presentation/scene_loading/scene_load_component.h"
#include "presentation/sharing/capture_screenshot_component.h"
#include "presentation/sharing/login_channel.h"
#include "presentation/sharing/ui_evolve_share_component.h"
#include "presentation/sharing/ui_share_component.h"
#include "presentation/ui_utils.h"
#include "presentation/widgets/fps_display.h"
#include "presentation/widgets/screen_safe_area_adapter.h"
#include "presentation/widgets/sprite_swap.h"
#include "presentation/widgets/tab_group.h"
#include "presentation/widgets/text_fit.h"
#include "presentation/windows/ui_component.h"
#include "presentation/windows/ui_popup_component.h"
#include "presentation/windows/ui_root.h"

namespace ObelModel {

void AddPresentationTypes(Assembly& assembly) {
  assembly.Add<ActionHelper, ButtonConfig, ButtonEx, ButtonState, ButtonStateEx, UIButtonHelper>();
  assembly.Add<EventTriggerEx, EventTriggerHelper>();
  // The nested type has an entry of its own beside the class that encloses it.
  assembly.Add<RecyclableScrollView, RecyclableScrollView::DirectionType>();
  assembly.Add<FPSDisplay, ScreenSafeAreaAdapter, SpriteSourceType, SpriteSwap, TabGroup, TextFit>();

  // `UIUtils` is handed the assembly itself, so what it adds is decided in its own `Describe`.
  UIUtils::Describe(assembly);
  assembly.Add<UIBaseComponent, UIConfig, UILayer, UIProperty, UIRoot, UIComponent, UIComponentAwakeSystem>();
  assembly.Add<UIPopupComponent, UIPopupComponentAwakeSystem, PermissionHelper>();
  assembly.Add<CaptureScreenshotComponent, CaptureScreenshotComponentAwakeSystem, LoginChannel, LoginVeskChannel>();
  assembly.Add<UIShareComponent, UIShareComponentAwakeSystem>();
  assembly.Add<UIEvolveShareComponent, UIEvolveShareComponentAwakeSystem>();

  assembly.Add<AddressableComponent, AddressableAwakeSystem, AtlasComponent, AtlasComponentAwakeSystem>();
  // The systems go in with their component: `ReddotComponentUpdateSystem` is what calls
  // `ReddotComponent::Update`, and without that call marked nodes would never be summed.
  assembly.Add<ReddotComponent, ReddotComponentAwakeSystem, ReddotComponentUpdateSystem, ReddotUI, TreeNode>();
  assembly.Add<MusicComponent, MusicAwakeSystem>();
  // Here `MusicType` only serves as the scope; the four types inside it are what is added.
  assembly.Add<MusicType::Background, MusicType::BtnClick, MusicType::Others, MusicType::PobbSound>();
  assembly.Add<SceneName, SceneFactoryAttribute, SceneLoadComponent, SceneLoadAwakeSystem>();
  assembly.Add<SceneChangeComponent, SceneChangeComponentUpdateSystem>();
  assembly.Add<NoPPCameraSync, PostProcessingManager, PostProcessingTrigger, PostProcessingType>();
  // The mixer is not listed, since the track creates it directly in `CreateMixer`. The clip's
  // settings class is not listed either; it is reached through the clip's "template" field.
  assembly.Add<PostProcessingClip, PostProcessingTrack>();
}

}  // namespace ObelModel
