/*
 * Lets clips on a timeline track move or pause the director that plays them. `CreateMixer` runs
 * through the clips first and hands the marker times to the mixer, which then checks the active
 * clips in `ProcessFrame` and acts on those whose condition holds. Each behaviour is a copy of its
 * clip's `Template`, so `clipExecuted` starts out fresh.
 */
#include "scenes/story/time_machine_track.h"

#include "engine/core/text.h"

namespace ObelModel {
namespace {

using TimeMachineAction = TimeMachineBehaviour::TimeMachineAction;

// The member pointer is a template argument, so the two lambdas need no capture. `Setting` is the
// member's type without the reference: for `MarkerLabel`, `std::string&` becomes `std::string`.
template <auto Member>
void AddTemplateField(TypeBuilder<TimeMachineClip>& type, std::string name) {
  using Setting = std::remove_reference_t<std::invoke_result_t<decltype(Member), TimeMachineBehaviour&>>;
  type.Field(
      std::move(name), [](TimeMachineClip& self) { return self.Template.*Member; },
      [](TimeMachineClip& self, const Setting& setting) { self.Template.*Member = setting; });
}

}  // namespace

bool TimeMachineBehaviour::ConditionMet() const {
  // The negation keeps a jump repeating while the step is unfinished. Without an interrupter the
  // condition fails, so the story runs on instead of looping forever.
  if (Condition == TMCondition::UserGuideFinish) return Interrupter && !Interrupter->IsUserGuideFinish();
  return Condition == TMCondition::Always;
}

void TimeMachineClip::Describe(TypeBuilder<TimeMachineClip>& type) {
  type.Base<TimelineClip>();
  AddTemplateField<&TimeMachineBehaviour::TMAction>(type, "TMAction");
  AddTemplateField<&TimeMachineBehaviour::Condition>(type, "Condition");
  AddTemplateField<&TimeMachineBehaviour::MarkerToJumpTo>(type, "MarkerToJumpTo");
  AddTemplateField<&TimeMachineBehaviour::MarkerLabel>(type, "MarkerLabel");
  AddTemplateField<&TimeMachineBehaviour::TimeToJumpTo>(type, "TimeToJumpTo");
  AddTemplateField<&TimeMachineBehaviour::Interrupter>(type, "Interrupter");
}

void TimeMachineMixerBehaviour::ProcessFrame(const TimelineFrame&) {
  if (!director) return;
  // The loop goes on after a jump, so when two jumps hold in one frame, the later input sets the
  // time last.
  for (const MixerInput& input : Inputs) {
    auto& clip = input.BehaviourAs<TimeMachineBehaviour>();
    if (input.Weight <= 0 || clip.clipExecuted || !clip.ConditionMet()) continue;
    switch (clip.TMAction) {
      // Nothing to do during playback; `CreateMixer` has already read the marker's start.
      case TimeMachineAction::Marker: break;
      // Jumps leave `clipExecuted` alone so that they can repeat. With a target of 4 and the clip
      // at 10, the story plays from 4 to 10 again and again until the condition fails.
      case TimeMachineAction::JumpToTime: director->SetTime(clip.TimeToJumpTo); break;
      case TimeMachineAction::JumpToMarker: director->SetTime(TimeOfMarker(clip.MarkerToJumpTo)); break;
      case TimeMachineAction::Pause:
        director->Pause();
        // Without this, a director resumed inside the clip would be paused again on the next
        // frame.
        clip.clipExecuted = true;
        break;
    }
  }
}

// Labels are looked up when a jump is taken, so an unknown one throws at that point and not when
// the track is built.
double TimeMachineMixerBehaviour::TimeOfMarker(const std::string& label) const {
  const auto marker = markerClips.find(label);
  if (marker == markerClips.end()) throw KeyNotFoundError(Format("The track has no marker \"{0}\".", label));
  return marker->second;
}

std::unique_ptr<TimelineMixer> TimeMachineTrack::CreateMixer() {
  auto mixer = std::make_unique<TimeMachineMixerBehaviour>();
  for (const auto& clip : Clips) {
    const TimeMachineBehaviour& settings = clip->Template;
    switch (settings.TMAction) {
      case TimeMachineAction::Marker:
        // `try_emplace` keeps the entry that is there: if a label occurs at 2 and then at 8 in
        // `Clips`, jumps go to 2.
        mixer->markerClips.try_emplace(settings.MarkerLabel, clip->Start);
        clip->DisplayName = "\u25CF " + settings.MarkerLabel;
        break;
      case TimeMachineAction::JumpToTime: clip->DisplayName = Format("\u21A9 {0}", settings.TimeToJumpTo); break;
      case TimeMachineAction::JumpToMarker: clip->DisplayName = "\u21A9\uFE0E  " + settings.MarkerToJumpTo; break;
      case TimeMachineAction::Pause: clip->DisplayName = "||"; break;
    }
  }
  return mixer;
}

}  // namespace ObelModel
