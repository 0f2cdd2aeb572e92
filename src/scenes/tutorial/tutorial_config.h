#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "framework/model.h"
#include "presentation/scene_loading/scene_name.h"

// The tutorial's data. What a trigger waits for and what an action does is up to the hot-update assembly.

namespace ObelModel {

/// Flags.
enum class TutorialTriggerType {
  None = 0,
  Scene = 1,
  Click = 2,
  OpenEvolveEgg = 4,
  EvolveCount = 8,
  StoryOver = 16,
  StoryQuestPass = 32,
  ExtinctionOver = 64,
  ExtinctionQuestPass = 128,
  UIOpen = 256,
  UnlockScene = 512,
};
OBEL_ENUM(TutorialTriggerType, None, Scene, Click, OpenEvolveEgg, EvolveCount, StoryOver, StoryQuestPass,
          ExtinctionOver, ExtinctionQuestPass, UIOpen, UnlockScene);

/// Flags.
enum class TutorialStepType { None = 0, Click = 1, Event = 2, VoiceOver = 4, WaitUIHide = 8, SpecialEvent = 16 };
OBEL_ENUM(TutorialStepType, None, Click, Event, VoiceOver, WaitUIHide, SpecialEvent);

/// The placement of a UI rectangle.
struct TutorialRect {
  Vector2 Size;
  Vector2 Position;
  Vector2 AnchorMin;
  Vector2 AnchorMax;

  static void Describe(TypeBuilder<TutorialRect>& type);
};

/// Which creatures, and how many of them, a trigger counts.
struct TutorialEvolveConfig {
  bool EnableRange = false;
  bool EnableCount = false;
  bool MaxLevel = false;
  std::string ID;
  std::string From;
  std::string To;
  int Count = 0;

  static void Describe(TypeBuilder<TutorialEvolveConfig>& type);
};

/// What starts a step.
struct TutorialTrigger {
  TutorialTriggerType TriggerType = TutorialTriggerType::None;
  ObelModel::SceneName SceneName = ObelModel::SceneName::None;
  std::string BtnName;
  std::string UIName;
  TutorialEvolveConfig OpenEvolveEgg;
  TutorialEvolveConfig EvolveCount;
  int CreatureScene = 0;
  std::string StoryOverID;
  std::string StoryQuestPassID;
  std::string ExtinctionOverID;
  std::string ExtinctionQuestPassID;

  static void Describe(TypeBuilder<TutorialTrigger>& type);
};

/// One thing that a step shows, says or waits for.
struct TutorialAction {
  int Index = 0;
  TutorialStepType StepType = TutorialStepType::None;
  int Jump2Index = 0;
  bool EnableVoiceRect = false;
  bool EnableMaskRect = false;
  bool EnablePause = false;
  bool EnableHandMove = false;
  std::string BtnName;
  std::string UIName;
  TutorialRect BtnRect;
  std::string Event;
  std::string SpecialEvent;
  std::string VoiceOver;
  std::string Subtitle;
  bool AutoNext = true;
  TutorialRect VoiceRect;
  TutorialRect MaskRect;

  static void Describe(TypeBuilder<TutorialAction>& type);
};

struct TutorialStep {
  int ID = 0;
  TutorialTrigger Trigger;
  std::vector<TutorialAction> Actions;

  static void Describe(TypeBuilder<TutorialStep>& type);
};

class TutorialConfig final : public Asset {
 public:
  bool EnableTutorial = false;
  std::vector<TutorialStep> Configs;

  static void Describe(TypeBuilder<TutorialConfig>& type);
};

}  // namespace ObelModel
