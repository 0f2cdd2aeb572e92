/*
 * Registers the types of the scene code with the assembly it is given, through one function that
 * keeps no state of its own. The types are template arguments, so a new one needs both its header
 * among the includes and its name in one of the lists. Leaving out the header breaks the build,
 * whereas leaving out the name still compiles and the type is just not added here.
 */
#include "scenes/scene_types.h"

#include "scenes/answers/drag_group_behaviour.h"
#include "scenes/answers/drag_to_behavior.h"
#include "scenes/answers/draggable_obj.h"
#include "scenes/answers/draw_raycastor.h"
#include "scenes/answers/drop_select_behaviour.h"
#include "scenes/answers/pick_behavior.h"
#include "scenes/answers/seconds_2_hide_behavior.h"
#include "scenes/answers/select_animation_behaviour.h"
#include "scenes/answers/selection_behavior.h"
#include "scenes/answers/slider_scale_behavior.h"
#include "scenes/answers/story_button_scale_behaviour.h"
#include "scenes/answers/story_drag.h"
#include "scenes/cards/extinction_drop.h"
#include "scenes/cards/pk_drop.h"
#include "scenes/common/all_cameras.h"
#include "scenes/common/camera_size_filter.h"
#include "scenes/common/canvas_config.h"
#include "scenes/common/transform_helper.h"
#include "scenes/creatures/evolve_drag.h"
#include "scenes/creatures/level_bars.h"
#include "scenes/effects/burst_evolve_behaviour.h"
#include "scenes/effects/burst_text_component.h"
#include "scenes/effects/effect_players.h"
#include "scenes/effects/fades.h"
#include "scenes/effects/looping_tweens.h"
#include "scenes/story/general_behavior.h"
#include "scenes/story/intro_display_behavior.h"
#include "scenes/story/left_or_right_interrupter.h"
#include "scenes/story/press_move_interrupter.h"
#include "scenes/story/scratch_interrupter.h"
#include "scenes/story/story_interrupter.h"
#include "scenes/story/story_line_controller.h"
#include "scenes/story/story_selection.h"
#include "scenes/story/time_machine_track.h"
#include "scenes/tutorial/tutorial_event_listener.h"
#include "scenes/water/water_2d.h"
#include "scenes/widgets/apple_control.h"
#include "scenes/widgets/blood_image.h"
#include "scenes/widgets/count_change_behaviour.h"
#include "scenes/widgets/markers.h"

namespace ObelModel {

void AddSceneTypes(Assembly& assembly) {
  assembly.Add<AllCameras, CameraSizeFilter, CanvasConfig, TransformHelper>();

  // `StoryInterrupter` is listed along with the steps built on it; the `Describe` of
  // `LeftOrRightInterrupter` names it as its base.
  assembly.Add<StoryInterrupter, PressMoveInterrupter, LeftOrRightInterrupter, ScratchInterrupter, StorySelection>();
  assembly.Add<TimeMachineClip, TimeMachineTrack, StoryLineController, IntroDisplayBehavior, GeneralBehavior>();

  assembly.Add<PickBehavior, SelectionBehavior, SelectAnimationBehaviour, SliderScaleBehavior>();
  // Names must match the declarations letter by letter, as in `DragItemBegaviour`. That class has
  // no include named after it, so the include list cannot serve as a checklist for these calls.
  assembly.Add<StoryButtonScaleBehaviour, Seconds2HideBehavior, StoryDrag, DragGroupBehaviour, DragItemBegaviour>();
  assembly.Add<DragToBehavior, DragWrongDelayBehaviour, DraggableObj, DrawRaycastor, DropSelectBehaviour>();

  assembly.Add<CreatureInfo, LevelTiled, LevelTiledUI, EvolveDrag, EvolveState, EvolveMove, EvolveMoveType>();
  assembly.Add<IDragableScrollViewItem, ExtinctionDrag, ExtinctionDrop, PKDrag, PKDrop>();

  // Only one tutorial header is included above, that of `TutorialEventListener`; the other
  // tutorial types have to arrive through the existing includes.
  assembly.Add<TutorialConfig, TutorialStep, TutorialTrigger, TutorialAction, TutorialRect, TutorialEvolveConfig>();
  assembly.Add<TutorialTriggerType, TutorialStepType, TutorialInfo, TutorialEventListener>();

  assembly.Add<BurstEvolveBehaviour, BurstTextComponent, Water2D>();
  // Apart from `MoveFlip`, the classes in this call and the next two run their motion through
  // `TweenBehaviour`, which has no `Describe` and is in none of the lists.
  assembly.Add<ActiveRotationBehavior, ActiveScaleBehavior, ShakeBehavior>();
  assembly.Add<MoveToBehavior, MoveToMutiBehavior, WaypointPatrolBehavior, MoveFlip>();
  assembly.Add<TweenPostProcessingBehavior, TweenSpriteRendererMaterial, TweenSpriteRenderersAlpha>();
  // These derive from `Behaviour` directly and hold no tween.
  assembly.Add<PSAutoPlayBehavior, PlayAnimationBehavior, PlayEffectMusicBehavior>();
  // `GizmosDebug`, `ArchiveSpriteBinding` and `QEChangeClothe` have no include of their own name
  // either.
  assembly.Add<AppleControl, BloodImage, CountChangeBehaviour, GizmosDebug, ArchiveSpriteBinding, QEChangeClothe>();
}

}  // namespace ObelModel
