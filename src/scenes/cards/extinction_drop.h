#pragma once

#include <string>

#include "engine/core/task.h"
#include "presentation/audio/music_type.h"
#include "scenes/cards/extinction_drag.h"

namespace ObelModel {

/// An answer slot of the extinction quiz. A drop only proposes a card; the slot changes when `Replace` accepts it.
class ExtinctionDrop final : public Behaviour, public DropHandler {
 public:
  /// Takes the creature, the `GroupID` (empty without `DissAllowMulti`) and the `QuestionID`.
  using SlotCallback = Action<Ref<CreatureInfo>, std::string, std::string>;

  std::string QuestionID;
  bool DissAllowMulti = false;
  std::string GroupID;
  /// Shown while the slot is empty; while it is filled, the icon's parent is.
  Ref<Image> Shadow;
  Ref<Image> Icon;
  Ref<Image> Medal;
  /// Its inline sprites 0 to 9 are the digits.
  Ref<Label> Score;
  /// Milliseconds of game time between the score and the medal.
  int MedalDelay = 300;
  Ref<CreatureInfo> Info;
  MusicType::Others SettleEffect = MusicType::Others::Settlement;
  MusicType::Others MaxEffect = MusicType::Others::Seal;

  /// `cancel` hears of the creature that leaves the slot, `drop` of the one that is proposed.
  void Init(SlotCallback cancel, SlotCallback drop);
  /// Accepts the card that was dropped last, if there is one.
  void Replace();
  /// Empties a filled slot.
  void Reset();
  /// Shows the score and, for the best one, the medal. Errors are logged and do not fail the task.
  Task<> Settle(int score, bool isMax);

  void OnDrop(const PointerEvent& event) override;

  static void Describe(TypeBuilder<ExtinctionDrop>& type);

 private:
  void OnCreated() override { ShowFilled(false); }
  void ShowFilled(bool isFilled) const;
  void Report(const SlotCallback& callback, const Ref<CreatureInfo>& creature) const;

  SlotCallback _onCancel;
  SlotCallback _onDrop;
  Ref<ExtinctionDrag> _drag;
};

}  // namespace ObelModel
