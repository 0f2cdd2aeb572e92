-- The bar that fills while a scene loads. It stands in front of everything, so that no tap reaches a screen that is
-- going.

local Loading = {}

local veil

function Loading.Load()
  veil = await(Catalogue.InstantiateAsync("Loading"))
  veil:KeepAcrossScenes()
end

local function Show(percent)
  veil:FindChild("Bar/Fill"):GetBehaviour(Image).FillAmount = percent / 100
  veil:FindChild("Percentage"):GetBehaviour(Label).Text = percent .. "%"
end

--- Loads the scene in place of the open one and shows how far it has come; fails as the load fails.
function Loading.Go(scene)
  local change = Game.Scene:AddComponent(SceneChangeComponent)
  Show(0)
  veil:SetActive(true)
  local isLoaded, problem = pcall(function()
    local loaded = change:ChangeSceneAsync(tostring(scene))
    while not loaded.IsCompleted do
      Show(change.Process)
      await(Waits.NextFrame())
    end
    Show(change.Process)
    await(loaded)
  end)
  veil:SetActive(false)
  change:Dispose()
  if not isLoaded then error(problem) end
end

return Loading
