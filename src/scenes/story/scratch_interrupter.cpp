/*
 * Turns the scratch card's progress reports into one success, with a flag in place of the base
 * class's counting.
 */
#include "scenes/story/scratch_interrupter.h"

namespace ObelModel {

void ScratchInterrupter::OnOperateSucess() {
  // Set first, so a report raised during `EraseAll` can't trigger a second success.
  _hasSucessed = true;
  CardManager->EraseAll();
  _onSucess.Invoke();
}

void ScratchInterrupter::OnProgress(float erased) {
  if (!_hasSucessed && erased >= Threshold) OnOperateSucess();
}

void ScratchInterrupter::Describe(TypeBuilder<ScratchInterrupter>& type) {
  type.Base<StoryInterrupter>()
      .Field("CardManager", &ScratchInterrupter::CardManager)
      .Field("Threshold", &ScratchInterrupter::Threshold);
}

}  // namespace ObelModel
