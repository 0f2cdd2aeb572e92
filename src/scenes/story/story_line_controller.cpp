/*
 * Drives a story's director and switches its canvas and audio sources along with it. `OnCreated`
 * finds the director and `Init` starts it. After that `Pause` and `Play` form a pair joined by
 * `_selfPause`, while `PauseAudio` and `PlayAudio` leave the director as it is.
 */
#include "scenes/story/story_line_controller.h"

#include "framework/log.h"

namespace ObelModel {

void StoryLineController::Init(const FinishListener& onFinish, bool voiceover, bool background, bool effect) {
  if (!_director) return;
  // Added before playback starts, so a stop that comes at once is reported too.
  _director->Stopped.Add(onFinish);
  _director->Play();
  _canvasRoot->SetActive(true);
  _voiceover->SetEnabled(voiceover);
  _background->SetEnabled(background);
  _effect->SetEnabled(effect);
}

void StoryLineController::ClearFinishListener(const FinishListener& onFinish) { _director->Stopped.Remove(onFinish); }

void StoryLineController::Pause() {
  _director->Pause();
  _canvasRoot->SetActive(false);
  _selfPause = true;
}

void StoryLineController::Play() {
  // Both tests are needed: the flag says that the player paused, the state that the director is
  // still paused. When a pause clip of the timeline has stopped the director, the flag is false
  // and the call is refused, so the player can't skip a wait that the story asked for.
  if (!_selfPause || _director->State() != DirectorState::Paused) {
    return Log::Debug("Current paused by timeline system, player can't play for now.");
  }
  _director->Play();
  _canvasRoot->SetActive(true);
  _selfPause = false;
}

void StoryLineController::PauseAudio() {
  if (_canvasRoot) _canvasRoot->SetActive(false);
  EnableAudio(false);
}

void StoryLineController::PlayAudio() {
  _canvasRoot->SetActive(true);
  EnableAudio(true);
}

void StoryLineController::EnableAudio(bool enabled) {
  for (const Ref<AudioSource>& source : {_background, _voiceover, _effect}) source->SetEnabled(enabled);
}

void StoryLineController::Describe(TypeBuilder<StoryLineController>& type) {
  // `_director` isn't registered because `OnCreated` takes it from the owner.
  type.Base<Behaviour>()
      .Field("_canvasRoot", &StoryLineController::_canvasRoot)
      .Field("_voiceover", &StoryLineController::_voiceover)
      .Field("_background", &StoryLineController::_background)
      .Field("_effect", &StoryLineController::_effect)
      .Method("Init", &StoryLineController::Init)
      .Method("ClearFinishListener", &StoryLineController::ClearFinishListener)
      .Method("Pause", &StoryLineController::Pause)
      .Method("Play", &StoryLineController::Play)
      .Method("PauseAudio", &StoryLineController::PauseAudio)
      .Method("PlayAudio", &StoryLineController::PlayAudio)
      .Method("SetTime", &StoryLineController::SetTime)
      .Method("Skip", &StoryLineController::Skip);
}

}  // namespace ObelModel
