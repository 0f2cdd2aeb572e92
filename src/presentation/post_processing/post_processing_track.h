#pragma once

#include <memory>

#include "engine/timeline/timeline_track.h"
#include "presentation/post_processing/post_processing_manager.h"

namespace ObelModel {

/// Which effect a clip drives, and its weights at the clip's start and end.
class PostProcessingBehaviour final : public ClipBehaviour {
 public:
  PostProcessingType Type = PostProcessingType::None;
  float From = 0;
  float To = 1;

  static void Describe(TypeBuilder<PostProcessingBehaviour>& type);
};

class PostProcessingClip final : public TimelineClip {
 public:
  /// "template" in a file.
  PostProcessingBehaviour Template;

  std::shared_ptr<ClipBehaviour> CreateBehaviour() override {
    return std::make_shared<PostProcessingBehaviour>(Template);
  }

  static void Describe(TypeBuilder<PostProcessingClip>& type);
};

/// Applies the last clip that has weight. Between clips it holds the last value; when the timeline stops, all effects
/// are switched off.
class PostProcessingMixerBehaviour final : public TimelineMixer {
 public:
  void ProcessFrame(const TimelineFrame& frame) override;
  void OnStopped() override { PostProcessingManager::ResetAll(); }

 private:
  PostProcessingType _type = PostProcessingType::None;
  float _value = 0;
};

/// Drives the screen effects from a timeline.
class PostProcessingTrack final : public TrackOf<PostProcessingClip> {
 public:
  /// Also names each clip after what it does, such as "Bokeh:0-1".
  std::unique_ptr<TimelineMixer> CreateMixer() override;
};

}  // namespace ObelModel
