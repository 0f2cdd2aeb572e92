/*
 * Moves a playhead over the tracks once per frame and has a playback evaluate them. `Play` creates
 * the playback, `Advance` drives it, and stopping or disabling discards it.
 */
#include "engine/timeline/director.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"

namespace Engine {

double Director::Duration() const {
  double end = 0;
  for (const auto& track : Tracks) {
    for (const auto& clip : Require(track).AllClips()) end = std::max(end, Require(clip).End());
  }
  return end;
}

void Director::SetTime(double time) {
  _time = std::max(0.0, time);
  // The next `Advance` shows the new time as it is, without adding the frame's delta.
  _hasJumped = true;
}

void Director::Play() {
  if (!_playback) {
    // Measured once, so clips changed during playback do not move the end.
    _playbackEnd = Duration();
    _playback = std::make_shared<Playback>(Tracks, this);
  }
  _state = DirectorState::Playing;
}

void Director::Pause() { _state = DirectorState::Paused; }

void Director::Stop() {
  const bool wasStarted = _playback != nullptr;
  EndPlayback();
  if (wasStarted) Stopped(Ref<Director>(this));
}

void Director::OnEnabled() {
  _frames = FrameLoop::Subscribe(FramePhase::Timeline, Bind(this, &Director::Advance));
  if (PlaysOnEnable) Play();
}

void Director::OnDisabled() {
  _frames.Reset();
  // Unlike `Stop`, this does not raise `Stopped`.
  EndPlayback();
}

void Director::Advance() {
  // The copy keeps the playback alive if something it evaluates stops the director.
  const std::shared_ptr<Playback> playback = _playback;
  if (!playback || !IsRunning()) return;

  if (!std::exchange(_hasJumped, false)) {
    PlayOn(*playback, std::min(_time + Clock::Delta(), _playbackEnd));
    if (_state != DirectorState::Playing || Clock::Delta() <= 0) return playback->Halt();
  } else if (_time < _playbackEnd) {
    return playback->Evaluate({.Time = _time, .IsPlaying = _state == DirectorState::Playing});
  }
  if (_hasJumped || _time < _playbackEnd) return;

  // Just past the end, where not even a last clip of no duration is in effect.
  playback->Evaluate({.Time = std::nextafter(_playbackEnd, INFINITY), .IsPlaying = false});
  // Evaluating may have stopped or restarted the director; a new playback must not be stopped
  // here.
  if (_playback == playback) Stop();
}

void Director::PlayOn(Playback& playback, double to) {
  while (_time < to && _state == DirectorState::Playing && !_hasJumped) {
    // `_time` moves before the evaluation, so a jump made during it is not overwritten. That jump,
    // a pause or a stop also ends the loop before the next step.
    const double from = std::exchange(_time, playback.NextStop(_time, to));
    playback.Evaluate({.Time = _time, .Delta = _time - from});
  }
}

void Director::EndPlayback() {
  _state = DirectorState::Stopped;
  // Counts as a jump, so the next playback first shows time 0 unless another time is set.
  SetTime(0);
  // `_playback` is already null while the old one stops, so a nested call does not stop it twice.
  if (const auto playback = std::exchange(_playback, nullptr)) playback->Stop();
}

void Director::Describe(TypeBuilder<Director>& type) {
  type.Base<Behaviour>()
      .Field("Tracks", &Director::Tracks)
      .Field("PlaysOnEnable", &Director::PlaysOnEnable)
      .Property("Stopped", &Director::Stopped)
      .Property("State", &Director::State)
      .Property("Duration", &Director::Duration)
      .Property("Time", &Director::Time, &Director::SetTime)
      .Method("Play", &Director::Play)
      .Method("Pause", &Director::Pause)
      .Method("Stop", &Director::Stop);
}

}  // namespace Engine
