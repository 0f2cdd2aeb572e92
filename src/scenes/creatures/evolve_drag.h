#pragma once

#include <string>

#include "engine/core/clock.h"
#include "engine/graphics/sorting_group.h"
#include "engine/graphics/text/scene_label.h"
#include "scenes/common/world_drag.h"
#include "scenes/creatures/creature_info.h"
#include "scenes/creatures/evolve_move.h"

namespace ObelModel {

/// The last three are also the names of the combine animation's states.
enum class EvolveState { None, Default, CountDown, CanOpen, Opening };
OBEL_ENUM(EvolveState, None, Default, CountDown, CanOpen, Opening);

/// Lets the child drag a creature of the evolution scene, drop it on another and tap it, and shows its evolution
/// state. What comes of it is up to the callbacks. Its object needs a `BoxCollider`, a `SortingGroup`, a
/// `CreatureInfo` and an `EvolveMove`.
class EvolveDrag final : public Behaviour, public DragHandler, public DropHandler, public ClickHandler {
 public:
  /// The count-down, which the game writes.
  Ref<SceneLabel> TimeTMP;
  /// The world z and the drawing order in the default state.
  float DefaultZ = 0;
  int DefaultOrder = 0;

  /// Takes the dropped creature, which is empty when something else was dropped, and this one.
  Action<Ref<CreatureInfo>, Ref<CreatureInfo>> OnDropSucess;
  Action<Ref<CreatureInfo>> OnClick;
  Action<Ref<CreatureInfo>> OnDragEnd;

  /// The creature is dragged or not interactive, and does not wander.
  bool IsDraging() const { return _isDraging; }
  /// Also tells the creature's move behaviour, which would otherwise have to read it every physics step.
  void SetDraging(bool isDraging);
  /// Clearing it during a drag leaves the creature dragged until `ActiveInteract`.
  bool CanDrag = true;
  Ref<ObelModel::EvolveMove> EvolveMove;
  ObelModel::EvolveState EvolveState = ObelModel::EvolveState::None;

  /// Does nothing for `None` and for the current state. `Opening` raises the trigger `animator` and turns into
  /// `Default` after `timeSpan` of game time, whatever was set meanwhile; the other states complete at once.
  Task<> SetEvolveState(ObelModel::EvolveState state, Seconds timeSpan = {}, std::string animator = {});

  /// A creature that is not interactive neither takes the pointer nor wanders.
  void ActiveInteract() { SetInteractive(true); }
  void InactiveInteract() { SetInteractive(false); }
  void ForceNextPosition(bool isDrag);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnDrop(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  static void Describe(TypeBuilder<EvolveDrag>& type);

 private:
  void OnCreated() override;
  void SetInteractive(bool isInteractive);
  void Wander();
  void PlayCombine(ObelModel::EvolveState state) const;

  bool _isDraging = false;
  Ref<Animator> _evolveCombine;
  Ref<SortingGroup> _sortingGroup;
  Ref<CreatureInfo> _info;
  Ref<BoxCollider> _collider;
  WorldDrag _motion;
};

}  // namespace ObelModel
