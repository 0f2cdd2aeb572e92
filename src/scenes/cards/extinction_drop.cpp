/*
 * Fills an answer slot in two stages: `OnDrop` remembers the card in `_drag` and reports its
 * creature, and `Replace` copies that creature into the slot's own `Info`. `Reset` takes it out
 * again, and `Settle` reveals the result. `Info->ID` tells whether the slot is filled, so the data
 * and the visible state from `ShowFilled` have to change together.
 */
#include "scenes/cards/extinction_drop.h"

#include "engine/core/waits.h"
#include "framework/helpers/scene_object_helper.h"
#include "framework/log.h"
#include "presentation/audio/music_component.h"
#include "scenes/common/digit_sprites.h"

namespace ObelModel {
namespace {

void PlaySound(MusicType::Others sound) {
  // Detached, so that the caller goes on without waiting for the sound. Without a music component
  // nothing is played.
  if (const auto music = MusicComponent::Instance()) music->PlayEffect(sound, 1.0f).Detach();
}

}  // namespace

void ExtinctionDrop::Init(SlotCallback cancel, SlotCallback drop) {
  _onCancel = std::move(cancel);
  _onDrop = std::move(drop);
}

void ExtinctionDrop::OnDrop(const PointerEvent& event) {
  const auto card = event.Dragged ? event.Dragged->GetBehaviour<ExtinctionDrag>() : nullptr;
  if (!card) return;
  // Stored before the report, because the callback may call `Replace` at once, and that does
  // nothing while `_drag` is empty.
  _drag = card;
  Report(_onDrop, card->Info);
}

void ExtinctionDrop::Replace() {
  if (!_drag) return;
  // Overwrites a creature that is already in the slot without calling `_onCancel`; that call comes
  // from `Reset`.
  Info->Copy(*_drag->Info);
  // A card without a small sprite lends the one that its icon shows at this moment.
  Icon->SetSprite(_drag->smallSprite ? _drag->smallSprite : _drag->Icon->GetSprite());
  ShowFilled(true);
  // Uses the proposal up, so a second call without a new drop changes nothing.
  _drag = nullptr;
}

void ExtinctionDrop::Reset() {
  if (Info->ID == CreatureInfo::NoID) return;
  // Must come before `Info` is cleared: the callback receives this same object and would otherwise
  // read `NoID`.
  Report(_onCancel, Info);
  Info->Reset();
  ShowFilled(false);
}

Task<> ExtinctionDrop::Settle(int score, bool isMax) {
  try {
    Score->SetText(DigitSprites(score));
    Score->Owner().SetActive(true);
    PlaySound(SettleEffect);
    // Any score but the best ends here, without the wait. An error later on leaves the score
    // visible.
    if (!isMax) co_return;

    co_await Delay(Milliseconds(MedalDelay));
    Medal->Owner().SetActive(true);
    PlaySound(MaxEffect);
  } catch (const std::exception& error) {
    Log::Error(error);
  }
}

void ExtinctionDrop::ShowFilled(bool isFilled) const {
  Icon->Owner().Parent()->SetActive(isFilled);
  SceneObjectHelper::SetActive(Shadow->Owner(), isFilled ? 0 : 1);
}

void ExtinctionDrop::Report(const SlotCallback& callback, const Ref<CreatureInfo>& creature) const {
  if (callback) callback(creature, DissAllowMulti ? GroupID : "", QuestionID);
}

void ExtinctionDrop::Describe(TypeBuilder<ExtinctionDrop>& type) {
  type.Base<Behaviour>()
      .Field("QuestionID", &ExtinctionDrop::QuestionID)
      .Field("DissAllowMulti", &ExtinctionDrop::DissAllowMulti)
      .Field("GroupID", &ExtinctionDrop::GroupID)
      .Field("Shadow", &ExtinctionDrop::Shadow)
      .Field("Icon", &ExtinctionDrop::Icon)
      .Field("Medal", &ExtinctionDrop::Medal)
      .Field("Score", &ExtinctionDrop::Score)
      .Field("MedalDelay", &ExtinctionDrop::MedalDelay)
      .Field("Info", &ExtinctionDrop::Info)
      .Field("SettleEffect", &ExtinctionDrop::SettleEffect)
      .Field("MaxEffect", &ExtinctionDrop::MaxEffect)
      .Method("Init", &ExtinctionDrop::Init)
      .Method("Replace", &ExtinctionDrop::Replace)
      .Method("Reset", &ExtinctionDrop::Reset)
      .Method("Settle", &ExtinctionDrop::Settle);
}

}  // namespace ObelModel
