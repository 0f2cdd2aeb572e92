-- Home: a card for each of the other screens.

local Levels = require("levels")
local Navigation = require("navigation")
local Objects = require("objects")

local Home = {}

--- Each card is named after its scene.
local Destinations = {SceneName.Story, SceneName.Evolve, SceneName.Extinction, SceneName.PK}

function Home.Open(leaving)
  for _, scene in ipairs(Destinations) do
    Objects.OnClick("Menu/" .. tostring(scene), function() Navigation.Go(scene) end)
  end
  ReddotComponent.Instance:ChangeValue("Home_Evolve", Levels.CountNeverRaised())

  -- Resource updates replace this text.
  local greeting = await(Catalogue.LoadAsync("Greeting", TextAsset), leaving)
  Objects.Get("Menu/Greeting", Label).Text = greeting.Text:match("[^\n]*")
  Catalogue.Release(greeting)
end

return Home
