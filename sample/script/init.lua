-- The entry of the hot-update assembly. docs/scripting.md is the manual.

local Init = class("ObelHotfix.Init")

function Init.Start()
  Log.Info("The script has started.")
end
