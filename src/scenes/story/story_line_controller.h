#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "engine/timeline/director.h"
#include "framework/model.h"

namespace ObelModel {

/// The handle through which script code runs one story. It sits beside the story's `Director`.
class StoryLineController : public Behaviour {
 public:
  using FinishListener = Action<Ref<Director>>;

  /// Starts the story with the player's three audio switches. Does nothing without a director.
  void Init(const FinishListener& onFinish, bool voiceover, bool background, bool effect);
  /// Removes one registration.
  void ClearFinishListener(const FinishListener& onFinish);

  /// The player's pause, which also hides the canvas. `Play` ends this kind of pause and refuses any other.
  void Pause();
  void Play();

  /// Hides the canvas and silences the story, which goes on.
  void PauseAudio();
  /// Shows the canvas and enables all three sources, whatever switches `Init` was given.
  void PlayAudio();

  /// In seconds.
  void SetTime(double time) { _director->SetTime(time); }
  void Skip() { SetTime(_director->Duration()); }

  static void Describe(TypeBuilder<StoryLineController>& type);

 private:
  void OnCreated() override { _director = Owner().GetBehaviour<Director>(); }

  void EnableAudio(bool enabled);

  Ref<SceneObject> _canvasRoot;
  Ref<AudioSource> _voiceover;
  Ref<AudioSource> _background;
  Ref<AudioSource> _effect;
  Ref<Director> _director;
  bool _selfPause = false;
};

}  // namespace ObelModel
