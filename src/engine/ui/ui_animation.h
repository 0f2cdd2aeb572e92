#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/easing.h"

namespace Engine {

/// A pose away from an object's own, and how long the way between the two takes. Without a duration it is not played.
struct UiAnimationSetup {
  /// Seconds of real time.
  float Duration = 0;
  Easing Ease = Easing::OutQuad;
  /// In the object's own units, and about its pivot.
  Vector2 Offset;
  float Scale = 1;
  float Opacity = 1;

  static void Describe(TypeBuilder<UiAnimationSetup>& type);
};

enum class UiAnimationStage { Intro, Loop, Outro };
OBEL_ENUM(UiAnimationStage, Intro, Loop, Outro);

/// Moves, scales and fades the picture of the graphics on and below its object. The objects themselves stay as they
/// are, so it disturbs neither tweens nor the pointer. It starts in the loop.
class UiAnimation final : public Behaviour {
 public:
  /// Comes from its pose, and is followed by the loop.
  UiAnimationSetup Intro;
  /// Goes to its pose and back, for ever.
  UiAnimationSetup Loop;
  /// Goes to its pose and stays there.
  UiAnimationSetup Outro;

  UiAnimationStage Stage() const { return _stage; }
  /// Jumps to the stage's starting pose. Time passes while the behaviour runs.
  void Play(UiAnimationStage stage);

  /// The current pose: a transform of the world, and a factor on the graphics' opacity.
  Matrix Movement() const;
  float Opacity() const { return Clamp(glm::mix(1.0f, Setup().Opacity, Progress()), 0.0f, 1.0f); }

  static void Describe(TypeBuilder<UiAnimation>& type);

 private:
  void OnFrame() override;

  const UiAnimationSetup& Setup() const;
  /// 0 in the object's own pose, 1 in the setup's.
  float Progress() const;

  UiAnimationStage _stage = UiAnimationStage::Loop;
  double _time = 0;
};

}  // namespace Engine
