#include "scenes/creatures/evolve_drag.h"

#include "engine/core/text.h"
#include "engine/core/waits.h"
#include "engine/device/input.h"
#include "scenes/common/all_cameras.h"
#include "scenes/common/transform_helper.h"

namespace ObelModel {
namespace {

constexpr int EvolvingOrder = 100;
constexpr float EvolvingZ = -1;
constexpr int DraggedOrder = 200;
constexpr float DraggedScale = 0.8f;

}  // namespace

void EvolveDrag::OnCreated() {
  _collider = Owner().GetBehaviour<BoxCollider>();
  _info = Owner().GetBehaviour<CreatureInfo>();
  _sortingGroup = Owner().GetBehaviour<SortingGroup>();
  EvolveMove = Owner().GetBehaviour<ObelModel::EvolveMove>();
  _evolveCombine->KeepsStateWhileDisabled = true;
}

void EvolveDrag::OnBeginDrag(const PointerEvent& event) {
  if (!CanDrag) return;
  InactiveInteract();  // Without its collider, the drop reaches the creature underneath.
  _sortingGroup->SortingOrder = DraggedOrder;
  _motion.Begin(event, AllCameras::PostProcessing(), Owner().LocalPosition());
  Owner().SetLocalScale(Vector3(DraggedScale));
}

void EvolveDrag::OnDrag(const PointerEvent& event) {
  if (!CanDrag || Input::TouchCount() > 1) return;
  _motion.MoveWithinBorder(Owner(), event, _collider->Size);
  if (EvolveMove) EvolveMove->SetDragged(true);
}

void EvolveDrag::OnEndDrag(const PointerEvent& /*event*/) {
  if (!CanDrag) return;
  ActiveInteract();
  _motion = {};
  _sortingGroup->SortingOrder = EvolveState == ObelModel::EvolveState::Default ? DefaultOrder : EvolvingOrder;
  Owner().SetAsFirstSibling();
  Owner().SetLocalScale(Vector3(1));
  ForceNextPosition(true);
  if (OnDragEnd) OnDragEnd(_info);
}

void EvolveDrag::OnDrop(const PointerEvent& event) {
  if (event.Dragged && OnDropSucess) OnDropSucess(event.Dragged->GetBehaviour<CreatureInfo>(), _info);
}

void EvolveDrag::OnPointerClick(const PointerEvent& /*event*/) {
  if (_info && OnClick) OnClick(_info);
}

void EvolveDrag::SetInteractive(bool isInteractive) {
  if (!_collider) return;
  _collider->SetEnabled(isInteractive);
  SetDraging(!isInteractive);
}

void EvolveDrag::SetDraging(bool isDraging) {
  _isDraging = isDraging;
  Owner().ForEachBehaviour<ObelModel::EvolveMove>([&](ObelModel::EvolveMove& move) { move.FollowDrag(*this); });
}

void EvolveDrag::ForceNextPosition(bool isDrag) {
  if (EvolveMove) EvolveMove->ForceNextPosition(isDrag);
}

Task<> EvolveDrag::SetEvolveState(ObelModel::EvolveState state, Seconds timeSpan, std::string animator) {
  using enum ObelModel::EvolveState;
  if (state == EvolveState || state == None) co_return;
  EvolveState = state;

  switch (state) {
    case Default:
      Wander();
      _evolveCombine->Owner().SetActive(false);
      break;
    case CountDown:
    case CanOpen:
      _sortingGroup->SortingOrder = EvolvingOrder;
      EvolveMove->Disable();
      TransformHelper::SetZ(Owner(), EvolvingZ);
      PlayCombine(state);
      break;
    case Opening:
      PlayCombine(state);
      _evolveCombine->SetTrigger(animator);
      co_await Delay(timeSpan);
      Wander();
      break;
    default: throw ArgumentOutOfRangeError(Format("The argument \"state\" is out of range: {0}", state));
  }
}

void EvolveDrag::Wander() {
  EvolveState = ObelModel::EvolveState::Default;
  EvolveMove->Enable();
  _sortingGroup->SortingOrder = DefaultOrder;
  TransformHelper::SetZ(Owner(), DefaultZ);
}

void EvolveDrag::PlayCombine(ObelModel::EvolveState state) const {
  _evolveCombine->Owner().SetActive(true);
  _evolveCombine->Play(EnumName(state));
}

void EvolveDrag::Describe(TypeBuilder<EvolveDrag>& type) {
  type.Base<Behaviour>()
      .Field("_evolveCombine", &EvolveDrag::_evolveCombine)
      .Field("TimeTMP", &EvolveDrag::TimeTMP)
      .Field("DefaultZ", &EvolveDrag::DefaultZ)
      .Field("DefaultOrder", &EvolveDrag::DefaultOrder)
      .Field("EvolveState", &EvolveDrag::EvolveState)
      .Property("OnDropSucess", &EvolveDrag::OnDropSucess)
      .Property("OnClick", &EvolveDrag::OnClick)
      .Property("OnDragEnd", &EvolveDrag::OnDragEnd)
      .Property("IsDraging", &EvolveDrag::IsDraging, &EvolveDrag::SetDraging)
      .Property("CanDrag", &EvolveDrag::CanDrag)
      .Property("EvolveMove", &EvolveDrag::EvolveMove)
      .Method("SetEvolveState", &EvolveDrag::SetEvolveState, Seconds(), std::string())
      .Method("ActiveInteract", &EvolveDrag::ActiveInteract)
      .Method("InactiveInteract", &EvolveDrag::InactiveInteract)
      .Method("ForceNextPosition", &EvolveDrag::ForceNextPosition);
}

}  // namespace ObelModel
