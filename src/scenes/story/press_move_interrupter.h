#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "scenes/story/story_interrupter.h"

namespace ObelModel {

/// A story step in which a creature walks to a goal while a boss comes out now and then. Holding the button stops
/// the creature and fades it; a boss who sees it sends it back and stops game time until `OnFailedClose`.
class PressMoveInterrupter : public StoryInterrupter {
 public:
  Ref<SceneObject> EvolveRoot;
  /// The creature's sprites. They share one colour, and the boss looks at the first.
  std::vector<Ref<SpriteRenderer>> Evolves;
  /// World units a second.
  float MoveSpeed = 0;
  /// The opacity lost in each frame of holding, down to `FadeMin`, at which the creature is hidden.
  float FadeSpeed = 0;
  float FadeMin = 0;
  Ref<SceneObject> EvolveStartPoint;
  Ref<SceneObject> EvolveEndPoint;
  bool WithEvolveAnim = false;
  Ref<Animator> EvolveAnim;
  std::string EvolveMoveName;
  std::string EvolveIdleName;

  Ref<SceneObject> Boss;
  /// The range of the wait before each visit, in milliseconds of real time.
  Vector2 BossShowMinMax;
  Ref<SceneObject> BossStartPoint;
  Ref<SceneObject> BossEndPoint;
  /// The seconds that the way in, and the way out, take.
  float BossMoveSpeed = 0;
  Easing BossEase = Easing::OutQuad;
  float LookingTime = 0;
  bool WithBossAnim = false;
  Ref<Animator> BossAnim;
  std::string BossMoveName;
  std::string BossIdleName;

  /// The alarm sign, which blinks before each visit.
  Ref<SpriteRenderer> SOS;
  int SOSLoopTimes = 0;
  LoopMode SOSLoopType = LoopMode::Restart;
  float SOSDuration = 0;
  /// The failure panel; hiding it again is up to the scene.
  Ref<SceneObject> Failed;
  /// A hint that comes with the first alarm only.
  Ref<SpriteRenderer> Tag;
  /// From an alarm on it pulses to the scale `scal`, in `durationTime` seconds each way, until it is pressed.
  Ref<SceneObject> PressButton;
  float scal = 1;
  float durationTime = 1;

  void OnPointerDown();
  void OnPointerUp();
  void OnFailedClose();
  /// True once the creature is to the right of its goal.
  bool IsUserGuideFinish() override;

  static void Describe(TypeBuilder<PressMoveInterrupter>& type);

 private:
  void OnCreated() override;
  void OnFrame() override;
  /// A step that goes while its failure panel is up lets time run again.
  void OnDestroyed() override;

  void SetOpacity(float alpha);
  void StopPulse();

  /// Runs from creation until the step is finished, also while the object is switched off.
  Task<> RunBoss();
  Task<> SoundAlarm();
  Task<> Visit();
  Task<> MoveBoss(const Ref<SceneObject>& point);
  void EvolveCatched();

  bool _isFirstSOS = true;
  bool _isPressing = false;
  bool _hasStoppedTime = false;
  Color _color;
  CancellationSource _cts;
};

}  // namespace ObelModel
