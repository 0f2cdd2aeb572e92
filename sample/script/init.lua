-- The entry of the hot-update assembly. docs/scripting.md is the manual, and docs/sample.md describes the game.

local Account = require("account")
local Loading = require("loading")
local Navigation = require("navigation")
local Sharing = require("sharing")
local Toast = require("toast")
local Tutorial = require("tutorial")

local Init = class("ObelHotfix.Init")

local function SetActions(host, music)
  host.Update = function() Navigation.Tell("Update") end
  host.LateUpdate = function() Navigation.Tell("LateUpdate") end
  host.OnApplicationQuit = Navigation.Leave
  host.OnApplicationFocus = function(hasFocus) music.Backgound = hasFocus end
  host.OnApplicationPause = function(isPaused)
    if isPaused then music:PauseBg() else music:PlayBg() end
  end
end

function Init.Start()
  local music = MusicComponent.Instance
  SetActions(Game.Hotfix, music)
  music:PlayBg(MusicType.Background.Background_01)
  Game.Scene:AddComponent(SceneLoadComponent)

  await(Game.Scene:GetComponent(AtlasComponent):Prewarm())
  Toast.Load()
  Loading.Load()
  Tutorial.Load()
  Sharing.ReportOutcomes()
  Account.LogInAsGuest()
  Navigation.Go(SceneName.Home)
end
