#pragma once

#include "engine/scene/scene_object.h"
#include "scenes/story/story_interrupter.h"

namespace ObelModel {

/// A yes/no question. The right answer is praised, shrinks the panel away and counts as a success of its story
/// step; the wrong one shakes its button and asks the child to think again.
class StorySelection : public Behaviour {
 public:
  Ref<StoryInterrupter> Interrupter;
  /// The captions for the right and the wrong answer.
  Ref<SceneObject> TBL;
  Ref<SceneObject> ZXX;
  /// The yes button and the no button.
  Ref<SceneObject> Y;
  Ref<SceneObject> N;

  void OnYClick() { Answer(true, Y); }
  void OnNClick() { Answer(false, N); }

  static void Describe(TypeBuilder<StorySelection>& type);

 private:
  void OnCreated() override { _currentTime = _interval; }
  void OnFrame() override;

  void Answer(bool answer, const Ref<SceneObject>& button);
  Task<> OnBtnClick(bool answer);

  /// True when yes is right.
  bool _rightAnswer = false;
  /// The seconds after an answer has been shown in which no other is taken.
  float _interval = 0;
  float _scaleTime = 0;
  /// How long the wrong answer is shown, in milliseconds of game time.
  int _shakeTime = 0;
  bool _isInTransition = false;
  float _currentTime = 0;
};

}  // namespace ObelModel
