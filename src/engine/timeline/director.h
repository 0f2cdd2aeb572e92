#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/timeline/playback.h"

namespace Engine {

enum class DirectorState { Stopped, Playing, Paused };
OBEL_ENUM(DirectorState, Stopped, Playing, Paused);

/// Plays a timeline in game time and stops at its end. However long a frame is, playback sees every clip that it
/// passes. Switching the director off ends the playback without raising `Stopped`.
class Director final : public Behaviour {
 public:
  std::vector<std::shared_ptr<TimelineTrack>> Tracks;
  bool PlaysOnEnable = false;
  /// Raised when the timeline has reached its end or `Stop` has ended it.
  Event<Ref<Director>> Stopped;

  DirectorState State() const { return _state; }
  /// In seconds, up to the end of the last clip.
  double Duration() const;
  double Time() const { return _time; }
  /// Jumps over whatever lies between. The next frame shows the new time, during a pause too; a jump to the end
  /// ends the playback there.
  void SetTime(double time);

  /// Starts from the current time, or goes on after a pause.
  void Play();
  void Pause();
  /// Ends the playback and goes back to 0.
  void Stop();

  static void Describe(TypeBuilder<Director>& type);

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  void Advance();
  void PlayOn(Playback& playback, double to);
  void EndPlayback();

  DirectorState _state = DirectorState::Stopped;
  double _time = 0;
  /// The tracks have not been shown at `_time` yet.
  bool _hasJumped = true;
  /// Shared with the running frame, in which a mixer may stop the director.
  std::shared_ptr<Playback> _playback;
  double _playbackEnd = 0;
  Subscription _frames;
};

}  // namespace Engine
