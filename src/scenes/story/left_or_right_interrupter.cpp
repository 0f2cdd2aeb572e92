/*
 * Runs a timed quiz on a row of four dishes. `Init` fills the row, `Answer` judges the front dish,
 * and `OnNext` moves the row up and draws another, while `OnFrame` runs the clock. The pictures
 * and `_selections` must stay in the same order, because the answer is judged by the queue and not
 * by the picture.
 */
#include "scenes/story/left_or_right_interrupter.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "scenes/common/digit_sprites.h"

namespace ObelModel {

void LeftOrRightInterrupter::OnFailedClick() {
  Init();
  _isFailing = false;
}

void LeftOrRightInterrupter::OnFrame() {
  if (_isFailing || IsUserGuideFinish()) return;
  // Checked before the subtraction, so time that runs out in this frame fails the step in the next
  // one, and a right answer in between still counts.
  if (_currentTime <= 0) Fail(FailType::NoTime);
  _currentTime -= Clock::Delta();
  // A `MaxTime` of 0 would otherwise divide by zero; the bar is shown empty instead.
  ShowTimeLeft(MaxTime > 0 ? _currentTime / MaxTime : 0);
}

void LeftOrRightInterrupter::Init() {
  _currentCount = 0;
  ShowCount();
  ShowTimeLeft(1);
  _currentTime = MaxTime;
  // Must come before the draws, which append to the queue; old entries would otherwise be judged
  // against the new pictures.
  _selections.clear();
  for (int slot = 0; slot < DishCount; ++slot) At(DishDisplays, slot)->SetSprite(DrawDish());
}

void LeftOrRightInterrupter::Answer(Selection answer) {
  if (_isFailing || IsUserGuideFinish()) return;
  const Selection dish = At(_selections, 0);
  _selections.pop_front();
  // Biting a stone gives `Eat`, refusing a fish gives `NoEat`. The dish is already off the queue
  // by then, which does no harm because answers are ignored until `Init` refills the row.
  if (answer != dish) return Fail(answer == Selection::Bite ? FailType::Eat : FailType::NoEat);
  // A refused stone moves the row on without adding to the count.
  if (dish == Selection::Bite) ++_currentCount;
  OnNext();
}

void LeftOrRightInterrupter::OnNext() {
  ShowCount();
  // Goes from front to back, so each picture is copied before its slot is overwritten: 1 to 0, 2
  // to 1, 3 to 2. Slot 3 then takes the new dish.
  for (int slot = 1; slot < DishCount; ++slot)
    At(DishDisplays, slot - 1)->SetSprite(At(DishDisplays, slot)->GetSprite());
  At(DishDisplays, DishCount - 1)->SetSprite(DrawDish());
}

void LeftOrRightInterrupter::Fail(FailType type) {
  switch (type) {
    case FailType::NoTime: Failed_NoTime->SetActive(true); break;
    case FailType::NoEat: Failed_NoEat->SetActive(true); break;
    case FailType::Eat: Failed_Eat->SetActive(true); break;
  }
  _isFailing = true;
}

std::shared_ptr<Sprite> LeftOrRightInterrupter::DrawDish() {
  const bool isFish = Random::Range(0.0f, 1.0f) >= 0.5f;
  const auto& pictures = isFish ? AllFish : AllStone;
  const std::shared_ptr<Sprite>& picture = At(pictures, Random::Range(0, static_cast<int>(pictures.size())));
  // Queued together with the choice of picture, so the caller has to show that picture in the next
  // slot of the row.
  _selections.push_back(isFish ? Selection::Bite : Selection::NoBite);
  return picture;
}

void LeftOrRightInterrupter::ShowCount() const {
  CountText->SetText(DigitSprites(_currentCount) + "/" + DigitSprites(MaxCount));
}

void LeftOrRightInterrupter::ShowTimeLeft(float share) const {
  Progress->SetFillAmount(share);
  Progress->SetTint(ProgressGradient.Evaluate(share));
}

void LeftOrRightInterrupter::Describe(TypeBuilder<LeftOrRightInterrupter>& type) {
  type.Base<StoryInterrupter>()
      .Field("Progress", &LeftOrRightInterrupter::Progress)
      .Field("CountText", &LeftOrRightInterrupter::CountText)
      .Field("ProgressGradient", &LeftOrRightInterrupter::ProgressGradient)
      .Field("DishDisplays", &LeftOrRightInterrupter::DishDisplays)
      .Field("MaxCount", &LeftOrRightInterrupter::MaxCount)
      .Field("MaxTime", &LeftOrRightInterrupter::MaxTime)
      .Field("AllFish", &LeftOrRightInterrupter::AllFish)
      .Field("AllStone", &LeftOrRightInterrupter::AllStone)
      .Field("Failed_Eat", &LeftOrRightInterrupter::Failed_Eat)
      .Field("Failed_NoEat", &LeftOrRightInterrupter::Failed_NoEat)
      .Field("Failed_NoTime", &LeftOrRightInterrupter::Failed_NoTime)
      .Method("OnBite", &LeftOrRightInterrupter::OnBite)
      .Method("OnNoBite", &LeftOrRightInterrupter::OnNoBite)
      .Method("OnFailedClick", &LeftOrRightInterrupter::OnFailedClick);
}

}  // namespace ObelModel
