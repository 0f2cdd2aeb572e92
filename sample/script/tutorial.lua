-- Plays the steps of the `TutorialConfig`, each once in a player's life. This game's steps start with a scene, and
-- their actions ask for a click. Such a scene holds a copy of templates/tutorial.json.

local Objects = require("objects")

local Tutorial = {}

local config

local function DoneKey(step)
  return "TutorialDone_" .. step.ID
end

local function IsDue(step, scene)
  local trigger = step.Trigger
  return trigger.TriggerType == TutorialTriggerType.Scene and trigger.SceneName == scene
      and Preferences.GetInt(DoneKey(step)) == 0
end

local function AskForClick(action)
  local mask = Objects.Find("Tutorial/Mask")
  mask:SetActive(true)
  mask:GetBehaviour(TutorialEventListener):SetNextRectTransform(TutorialInfo(action))
  mask:FindChild("Hole/Hand"):SetActive(action.EnableHandMove)
  mask:FindChild("Hole/Speech/Text"):GetBehaviour(Label).Text = action.Subtitle

  Objects.WaitForClick(action.BtnName)
  if exists(mask) then mask:SetActive(false) end
end

function Tutorial.Load()
  config = await(Catalogue.LoadAsync("TutorialConfig", TutorialConfig))
end

function Tutorial.OnScene(scene)
  if not config.EnableTutorial then return end
  for _, step in ipairs(config.Configs) do
    if IsDue(step, scene) then
      for _, action in ipairs(step.Actions) do AskForClick(action) end
      Preferences.SetInt(DoneKey(step), 1)
    end
  end
end

return Tutorial
