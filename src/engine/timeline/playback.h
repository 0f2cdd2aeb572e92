#pragma once

#include <span>

#include "engine/timeline/timeline_track.h"

namespace Engine {

/// One run of a timeline: a mixer for each track and a behaviour for each clip. A `Director` makes and drives it.
class Playback {
 public:
  Playback(std::span<const std::shared_ptr<TimelineTrack>> tracks, const Ref<Director>& director);

  /// Weighs the clips at the frame's time and runs the mixers in the tracks' order.
  void Evaluate(const TimelineFrame& frame);
  /// The start of the first clip that a step from `from` to `to` would pass over unseen, or else `to`.
  double NextStop(double from, double to) const;

  void Halt();
  /// Afterwards no mixer runs again, not even in the frame that is being evaluated.
  void Stop();

 private:
  std::vector<std::unique_ptr<TimelineMixer>> _mixers;
  bool _isStopped = false;
};

}  // namespace Engine
