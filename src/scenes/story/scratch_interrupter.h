#pragma once

#include "engine/ui/controls/scratch_card.h"
#include "scenes/story/story_interrupter.h"

namespace ObelModel {

/// A story step that succeeds, once and for good, when enough of a scratch card has been rubbed away.
class ScratchInterrupter : public StoryInterrupter {
 public:
  Ref<ScratchCard> CardManager;
  /// The erased share of the cover that is enough.
  float Threshold = 0.8f;

  /// Erases the rest of the cover and raises `_onSucess`.
  void OnOperateSucess() override;
  bool IsUserGuideFinish() override { return _hasSucessed; }

  static void Describe(TypeBuilder<ScratchInterrupter>& type);

 private:
  void OnCreated() override { CardManager->OnProgress.Add(Bind(this, &ScratchInterrupter::OnProgress)); }

  void OnProgress(float erased);

  bool _hasSucessed = false;
};

}  // namespace ObelModel
