#pragma once

#include "engine/scene/scene_object.h"
#include "engine/timeline/timeline_track.h"

namespace Engine {

/// Switches an object on during its clips and off outside them. It acts only when that changes, so an object may
/// hide itself for the rest of a clip.
class ActivationTrack final : public TrackOf<TimelineClip> {
 public:
  Ref<SceneObject> Target;

  std::unique_ptr<TimelineMixer> CreateMixer() override;

  static void Describe(TypeBuilder<ActivationTrack>& type);
};

}  // namespace Engine
