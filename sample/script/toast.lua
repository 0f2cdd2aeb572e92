-- A short message that floats over everything, windows included, and goes by itself.

local Toast = {}

local Duration = 2

local toast
local showing = CancellationSource()

function Toast.Load()
  toast = await(Catalogue.InstantiateAsync("Toast"))
  toast:KeepAcrossScenes()
end

--- Replaces the message that is showing, and returns at once.
function Toast.Show(text)
  showing:Cancel()
  showing = CancellationSource()
  toast:FindChild("Plate/Text"):GetBehaviour(Label).Text = text
  toast:SetActive(true)
  toast:FindChild("Plate"):GetBehaviour(UiAnimation):Play(UiAnimationStage.Intro)
  async(function()
    await(Waits.RealDelay(Duration, showing.Token))
    toast:SetActive(false)
  end)
end

return Toast
