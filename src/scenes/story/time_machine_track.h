#pragma once

#include <map>
#include <string>

#include "engine/timeline/director.h"
#include "scenes/story/story_interrupter.h"

namespace ObelModel {

/// One clip of a `TimeMachineTrack` while it plays.
class TimeMachineBehaviour : public ClipBehaviour {
 public:
  enum class TimeMachineAction { Marker, JumpToTime, JumpToMarker, Pause };
  /// `UserGuideFinish` holds until the child has finished the step, not from then on.
  enum class TMCondition { Always, Never, UserGuideFinish };

  TimeMachineAction TMAction = TimeMachineAction::Marker;
  TMCondition Condition = TMCondition::Always;
  std::string MarkerToJumpTo;
  /// The name that a marker gives to its start.
  std::string MarkerLabel;
  float TimeToJumpTo = 0;
  Ref<StoryInterrupter> Interrupter;
  /// A clip pauses only once in a playback.
  bool clipExecuted = false;

  bool ConditionMet() const;
};
OBEL_ENUM(TimeMachineBehaviour::TimeMachineAction, Marker, JumpToTime, JumpToMarker, Pause);
OBEL_ENUM(TimeMachineBehaviour::TMCondition, Always, Never, UserGuideFinish);

/// A marker, a jump or a pause as the scene states it.
class TimeMachineClip : public TimelineClip {
 public:
  /// What every playback starts from. A scene file writes its fields as the clip's own.
  TimeMachineBehaviour Template;

  std::shared_ptr<ClipBehaviour> CreateBehaviour() override { return std::make_shared<TimeMachineBehaviour>(Template); }

  static void Describe(TypeBuilder<TimeMachineClip>& type);
};

/// Carries out the jumps and pauses that the playhead is in. Without a director they do nothing.
class TimeMachineMixerBehaviour : public TimelineMixer {
 public:
  /// The start of the first marker of each label.
  std::map<std::string, double> markerClips;

  void OnCreated(const Ref<Director>& owner) override { director = owner; }
  void ProcessFrame(const TimelineFrame& frame) override;

 private:
  double TimeOfMarker(const std::string& label) const;

  Ref<Director> director;
};

/// Lets a story wait for the child: a jump back under the condition `UserGuideFinish` repeats a stretch of the
/// timeline until the step is done.
class TimeMachineTrack : public TrackOf<TimeMachineClip> {
 public:
  /// Also names each clip after what it does.
  std::unique_ptr<TimelineMixer> CreateMixer() override;
};

}  // namespace ObelModel
