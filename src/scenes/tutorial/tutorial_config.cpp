/*
 * Registers the tutorial's data types field by field under their names. The data nests from the
 * config asset through its steps to each step's trigger and actions, and from there to creature
 * conditions and rectangles. Nothing here checks or converts a value.
 */
#include "scenes/tutorial/tutorial_config.h"

#include "engine/core/reflection.h"

namespace ObelModel {

// The four values belong together: `TutorialInfo::SetData` takes them all from one rectangle and
// doesn't mix two.
void TutorialRect::Describe(TypeBuilder<TutorialRect>& type) {
  type.Field("Size", &TutorialRect::Size)
      .Field("Position", &TutorialRect::Position)
      .Field("AnchorMin", &TutorialRect::AnchorMin)
      .Field("AnchorMax", &TutorialRect::AnchorMax);
}

// One type serves both `OpenEvolveEgg` and `EvolveCount` of a trigger, so a field added here turns
// up in both.
void TutorialEvolveConfig::Describe(TypeBuilder<TutorialEvolveConfig>& type) {
  type.Field("EnableRange", &TutorialEvolveConfig::EnableRange)
      .Field("EnableCount", &TutorialEvolveConfig::EnableCount)
      .Field("MaxLevel", &TutorialEvolveConfig::MaxLevel)
      .Field("ID", &TutorialEvolveConfig::ID)
      .Field("From", &TutorialEvolveConfig::From)
      .Field("To", &TutorialEvolveConfig::To)
      .Field("Count", &TutorialEvolveConfig::Count);
}

// `TriggerType` holds flags, so one trigger can combine kinds: `Scene` with `Click` is 1 + 2 = 3.
// A new kind therefore needs a free power of two. The fields of all kinds are registered,
// whichever flags are set.
void TutorialTrigger::Describe(TypeBuilder<TutorialTrigger>& type) {
  type.Field("TriggerType", &TutorialTrigger::TriggerType)
      .Field("SceneName", &TutorialTrigger::SceneName)
      .Field("BtnName", &TutorialTrigger::BtnName)
      .Field("UIName", &TutorialTrigger::UIName)
      .Field("OpenEvolveEgg", &TutorialTrigger::OpenEvolveEgg)
      .Field("EvolveCount", &TutorialTrigger::EvolveCount)
      .Field("CreatureScene", &TutorialTrigger::CreatureScene)
      .Field("StoryOverID", &TutorialTrigger::StoryOverID)
      .Field("StoryQuestPassID", &TutorialTrigger::StoryQuestPassID)
      .Field("ExtinctionOverID", &TutorialTrigger::ExtinctionOverID)
      .Field("ExtinctionQuestPassID", &TutorialTrigger::ExtinctionQuestPassID);
}

// `StepType` combines in the same way: `Click` with `VoiceOver` is 1 + 4 = 5. `AutoNext` starts
// out true while the four `Enable` switches start false, so an action has to state false to turn
// it off. `EnableMaskRect` also decides which rectangle `TutorialInfo::SetData` uses.
void TutorialAction::Describe(TypeBuilder<TutorialAction>& type) {
  type.Field("Index", &TutorialAction::Index)
      .Field("StepType", &TutorialAction::StepType)
      .Field("Jump2Index", &TutorialAction::Jump2Index)
      .Field("EnableVoiceRect", &TutorialAction::EnableVoiceRect)
      .Field("EnableMaskRect", &TutorialAction::EnableMaskRect)
      .Field("EnablePause", &TutorialAction::EnablePause)
      .Field("EnableHandMove", &TutorialAction::EnableHandMove)
      .Field("BtnName", &TutorialAction::BtnName)
      .Field("UIName", &TutorialAction::UIName)
      .Field("BtnRect", &TutorialAction::BtnRect)
      .Field("Event", &TutorialAction::Event)
      .Field("SpecialEvent", &TutorialAction::SpecialEvent)
      .Field("VoiceOver", &TutorialAction::VoiceOver)
      .Field("Subtitle", &TutorialAction::Subtitle)
      .Field("AutoNext", &TutorialAction::AutoNext)
      .Field("VoiceRect", &TutorialAction::VoiceRect)
      .Field("MaskRect", &TutorialAction::MaskRect);
}

// A step has exactly one trigger but a list of actions, which may be empty.
void TutorialStep::Describe(TypeBuilder<TutorialStep>& type) {
  type.Field("ID", &TutorialStep::ID).Field("Trigger", &TutorialStep::Trigger).Field("Actions", &TutorialStep::Actions);
}

// The one type here with a base, since it is the asset itself and the others are values inside it.
// A new config starts switched off and without steps.
void TutorialConfig::Describe(TypeBuilder<TutorialConfig>& type) {
  type.Base<Asset>()
      .Field("EnableTutorial", &TutorialConfig::EnableTutorial)
      .Field("Configs", &TutorialConfig::Configs);
}

}  // namespace ObelModel
