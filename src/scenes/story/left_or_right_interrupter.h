#pragma once

#include <deque>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "scenes/story/story_interrupter.h"

namespace ObelModel {

/// A story step against the clock: of a row of dishes the child bites each fish and refuses each stone. A wrong
/// answer, or the end of the time, shows a failure panel and stops the step until `OnFailedClick`.
class LeftOrRightInterrupter : public StoryInterrupter {
 public:
  /// The timer bar, whose fill and colour follow the share of the time that is left.
  Ref<Image> Progress;
  Ref<Label> CountText;
  Gradient ProgressGradient;
  /// At least four; the first is the dish to be answered.
  std::vector<Ref<Image>> DishDisplays;
  /// How many fish must be bitten within `MaxTime` seconds.
  int MaxCount = 0;
  float MaxTime = 0;
  std::vector<std::shared_ptr<Sprite>> AllFish;
  std::vector<std::shared_ptr<Sprite>> AllStone;
  /// The panels for a bitten stone, a refused fish and the end of the time; hiding them again is up to the scene.
  Ref<SceneObject> Failed_Eat;
  Ref<SceneObject> Failed_NoEat;
  Ref<SceneObject> Failed_NoTime;

  /// Both are ignored after a failure and once the step is finished.
  void OnBite() { Answer(Selection::Bite); }
  void OnNoBite() { Answer(Selection::NoBite); }
  /// Starts a new attempt.
  void OnFailedClick();
  bool IsUserGuideFinish() override { return _currentCount >= MaxCount; }

  static void Describe(TypeBuilder<LeftOrRightInterrupter>& type);

 private:
  /// The right answer to a dish.
  enum class Selection { Bite, NoBite };
  enum class FailType { NoTime, NoEat, Eat };

  static constexpr int DishCount = 4;

  /// Starts a new attempt too, but a failure stays in force.
  void OnEnabled() override { Init(); }
  void OnFrame() override;

  void Init();
  void Answer(Selection answer);
  void OnNext();
  void Fail(FailType type);
  /// Appends a random dish to the row and returns its picture.
  std::shared_ptr<Sprite> DrawDish();
  void ShowCount() const;
  void ShowTimeLeft(float share) const;

  float _currentTime = 0;
  bool _isFailing = false;
  std::deque<Selection> _selections;
};

}  // namespace ObelModel
