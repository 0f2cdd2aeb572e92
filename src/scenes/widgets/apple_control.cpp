/*
 * Turns a progress value into a bar's width, a shared tint for bar and time, and a choice between
 * two pictures. Both setters return early when the value equals the stored one, so the renderers
 * are touched only on a change.
 */
#include "scenes/widgets/apple_control.h"

namespace ObelModel {

void AppleControl::SetProgress(float progress) {
  if (progress == _progress) return;
  _progress = Clamp(progress, 0.0f, 1.0f);

  _swap->SetIndex(_progress >= 1 ? 1 : 0);
  const Color color = _colorGradient.Evaluate(_progress);
  _timeTMP->SetTint(color);
  _progressSR->SetTint(color);
  // The height is kept; at 0.5 a full width of 2.25 becomes 1.125.
  _progressSR->SetSize({_maxSize * _progress, _progressSR->Size().y});
}

void AppleControl::SetTime(const std::string& time) {
  if (time == _time) return;
  _timeTMP->SetText(time);
  _time = time;
}

void AppleControl::Describe(TypeBuilder<AppleControl>& type) {
  type.Base<Behaviour>()
      .Field("_colorGradient", &AppleControl::_colorGradient)
      .Field("_progress", &AppleControl::_progress)
      .Field("_timeTMP", &AppleControl::_timeTMP)
      .Field("_time", &AppleControl::_time)
      .Field("_maxSize", &AppleControl::_maxSize)
      .Field("_progressSR", &AppleControl::_progressSR)
      .Field("_swap", &AppleControl::_swap)
      .Property("Progress", &AppleControl::Progress, &AppleControl::SetProgress)
      .Property("Time", &AppleControl::Time, &AppleControl::SetTime);
}

}  // namespace ObelModel
