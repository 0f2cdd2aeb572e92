#pragma once

#include "engine/audio/audio_source.h"
#include "engine/timeline/timeline_track.h"

namespace Engine {

/// A sound on a timeline. It lasts as long as its sound unless it states a duration; a longer one repeats the sound.
class AudioTrackClip final : public TimelineClip {
 public:
  std::shared_ptr<AudioClip> Clip;

  static void Describe(TypeBuilder<AudioTrackClip>& type);
};

/// Plays sounds through an audio source, as loud as their weights. They follow the playhead through jumps and
/// pauses, and pick up in the right place when a disabled source is enabled again.
class AudioTrack final : public TrackOf<AudioTrackClip> {
 public:
  Ref<AudioSource> Source;

  std::unique_ptr<TimelineMixer> CreateMixer() override;

  static void Describe(TypeBuilder<AudioTrack>& type);
};

}  // namespace Engine
