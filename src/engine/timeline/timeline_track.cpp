/*
 * Computes a clip's weight from its fades and describes its fields, refusing a negative start or
 * duration on load.
 */
#include "engine/timeline/timeline_track.h"

namespace Engine {

float TimelineClip::WeightAt(double time) const {
  // A clip of no duration has its end at `Start` too, so that moment must pass before the end is
  // tested.
  if (time != Start && (time < Start || time >= End())) return 0;
  const double risen = FadeIn > 0 ? (time - Start) / FadeIn : 1;
  const double unfallen = FadeOut > 0 ? (End() - time) / FadeOut : 1;
  // The lowest wins: from 2 to 6 with a `FadeOut` of 2, the weight at 5 is 0.5.
  return static_cast<float>(std::min({risen, unfallen, 1.0}));
}

void TimelineClip::Describe(TypeBuilder<TimelineClip>& type) {
  type.Base<Reflected>()
      .Field("Start", &TimelineClip::Start)
      .Field("Duration", &TimelineClip::Duration)
      .Field("FadeIn", &TimelineClip::FadeIn)
      .Field("FadeOut", &TimelineClip::FadeOut)
      .Property("DisplayName", &TimelineClip::DisplayName)
      .AfterLoad([](TimelineClip& self) {
        if (self.Start < 0 || self.Duration < 0) throw FormatError("A clip's times cannot be negative.");
      });
}

}  // namespace Engine
