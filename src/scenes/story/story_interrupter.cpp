/*
 * Counts successful operations, and both the event and the finish test follow from that count.
 */
#include "scenes/story/story_interrupter.h"

namespace ObelModel {

void StoryInterrupter::OnOperateSucess() {
  // The count rises before the event, so a listener already finds the step finished.
  if (++_currentCount >= _actionCount) _onSucess.Invoke();
}

// With `_actionCount` 2 this turns true on the second success; with 0 it holds from the start.
bool StoryInterrupter::IsUserGuideFinish() { return _currentCount >= _actionCount; }

void StoryInterrupter::Describe(TypeBuilder<StoryInterrupter>& type) {
  type.Base<Behaviour>()
      .Field("_onSucess", &StoryInterrupter::_onSucess)
      .Field("_actionCount", &StoryInterrupter::_actionCount)
      .Method("OnOperateSucess", &StoryInterrupter::OnOperateSucess)
      .Method("IsUserGuideFinish", &StoryInterrupter::IsUserGuideFinish);
}

}  // namespace ObelModel
