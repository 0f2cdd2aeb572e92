#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/timeline/timeline_track.h"

namespace Engine {

/// An animation on a timeline. It lasts as long as its animation unless it states a duration.
class AnimationTrackClip final : public TimelineClip {
 public:
  std::shared_ptr<AnimationClip> Clip;

  static void Describe(TypeBuilder<AnimationTrackClip>& type);
};

/// Plays animations on an object, blending those that overlap by their weights. Entering a gap shows the last pose
/// before it (or the first pose of all) once, so that a jump leaves the object where playing would have.
class AnimationTrack final : public TrackOf<AnimationTrackClip> {
 public:
  Ref<SceneObject> Target;

  std::unique_ptr<TimelineMixer> CreateMixer() override;

  static void Describe(TypeBuilder<AnimationTrack>& type);
};

}  // namespace Engine
