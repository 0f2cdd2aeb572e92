/*
 * Plays the chosen animation and judges the choice once the clip's length has passed. The lengths
 * are gathered at creation, and `Judge` waits by them as a detached task while `_isPlaying` turns
 * other choices away.
 */
#include "scenes/answers/select_animation_behaviour.h"

#include "framework/log.h"
#include "scenes/common/real_wait.h"

namespace ObelModel {

void SelectAnimationBehaviour::OnSelect(const std::string& name) {
  if (_isPlaying || _isFinish) return;
  Animator->Play(name);
  Judge(name).Detach();
}

void SelectAnimationBehaviour::OnCreated() {
  // Seconds become milliseconds, 1.5 giving 1500. Of clips with the same name the first one
  // counts.
  for (const auto& clip : Animator->Clips())
    _animationLength.try_emplace(clip->Name(), WholeMilliseconds(clip->Length()));
}

// The name is taken by value, since the caller's string may be gone before the wait ends.
Task<> SelectAnimationBehaviour::Judge(std::string name) {
  _isPlaying = true;
  try {
    const auto length = _animationLength.find(name);
    if (length == _animationLength.end()) throw KeyNotFoundError(Format("The animator has no clip \"{0}\".", name));
    co_await RealWait(length->second);
    _isFinish = name == RightName;
    (_isFinish ? OnSuccess : OnFailed).Invoke();
  } catch (const std::exception& error) {
    Log::Error(error);
  }
  // Reached after a logged error too, or else one unknown name would block all later choices.
  _isPlaying = false;
}

void SelectAnimationBehaviour::Describe(TypeBuilder<SelectAnimationBehaviour>& type) {
  type.Base<Behaviour>()
      .Field("OnSuccess", &SelectAnimationBehaviour::OnSuccess)
      .Field("OnFailed", &SelectAnimationBehaviour::OnFailed)
      .Field("RightName", &SelectAnimationBehaviour::RightName)
      .Field("Animator", &SelectAnimationBehaviour::Animator)
      .Method("OnSelect", &SelectAnimationBehaviour::OnSelect);
}

}  // namespace ObelModel
