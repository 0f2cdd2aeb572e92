-- Story: a day in the Cambrian sea. The scene's timeline tells it and waits at each step until the child has done it.

local Navigation = require("navigation")
local Objects = require("objects")

local Story = {}

local function Tell(leaving)
  local music = MusicComponent.Instance
  local told = TaskSource()
  local function OnTold() told:TrySetResult(true) end
  Objects.Get("Story", StoryLineController):Init(OnTold, music.VoiceOver, music.Backgound, music.Effect)
  await(told, leaving)
end

local function Praise()
  Objects.OnClick("Story/Ending/Panel/Home", function() Navigation.Go(SceneName.Home) end)
  Objects.Find("Story/Ending"):SetActive(true)
  Objects.Get("Story/Ending/Panel", UiAnimation):Play(UiAnimationStage.Intro)
  Objects.Find("Story/Stars"):SetActive(true)
  MusicComponent.Instance:PlayEffect(MusicType.Others.Settlement)
end

function Story.Open(leaving)
  Tell(leaving)
  Praise()
end

return Story
