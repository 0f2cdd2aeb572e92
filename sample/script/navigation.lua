-- Takes the child from screen to screen. A screen is a scene and the module of its name, such as the scene at the
-- address "Evolve" and screens/evolve.lua. The module is a table of functions, of which only the first is required:
--
--   Open(leaving)           the scene has been loaded; it may wait. Give every wait the token `leaving`, which is
--                           cancelled when the child leaves, so that no code runs on in a scene that is gone.
--   Update(), LateUpdate()  each frame
--   Close()                 the child is leaving; the scene is still there

local Loading = require("loading")
local Objects = require("objects")
local Tutorial = require("tutorial")

local Navigation = {}

local screen  -- nil between two screens
local leaving
local isLoading = false

--- Calls a function of the open screen, if it has one.
function Navigation.Tell(name)
  if screen and screen[name] then screen[name]() end
end

function Navigation.Leave()
  if not screen then return end
  leaving:Cancel()
  Navigation.Tell("Close")
  screen = nil
end

--- Does nothing while a scene is loading, so that a second tap does no harm.
function Navigation.Go(scene)
  local loader = SceneLoadComponent.Instance
  if isLoading or scene == loader.CurrentScene then return end
  local destination = require("screens." .. tostring(scene):lower())

  Navigation.Leave()
  UIComponent.Instance:HideAllWindow()
  isLoading = true
  local isLoaded, problem = pcall(Loading.Go, scene)
  isLoading = false
  if not isLoaded then error(problem) end
  loader.CurrentScene = scene

  screen, leaving = destination, CancellationSource()
  if scene ~= SceneName.Home then
    Objects.OnClick("Hud/Back", function() Navigation.Go(SceneName.Home) end)
  end
  async(Tutorial.OnScene, scene)
  screen.Open(leaving.Token)
end

return Navigation
