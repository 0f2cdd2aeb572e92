-- The player's account.

local Account = {}

--- Starts the account SDK and waits for its answer. No screen needs the account, so a refusal is only logged.
function Account.LogInAsGuest()
  local answer = TaskSource()
  local function OnAnswer(result) answer:TrySetResult(result) end

  Vesk.Init()
  VeskLogin.LoginRetEvent:Add(OnAnswer)
  VeskLogin.Login(VeskChannel.Guest, "", "", "")
  local result = await(answer)
  VeskLogin.LoginRetEvent:Remove(OnAnswer)

  if result.RetCode == VeskError.SUCCESS.Number then
    Log.Info("Logged in as a guest.")
  else
    Log.Warning("The guest login failed: " .. result.RetMsg)
  end
end

return Account
