-- How far the child has raised the creatures of the Evolution screen. The levels last from run to run.

local Levels = {}

Levels.First = 1
Levels.Max = 5

--- The IDs of the creatures that can be raised.
Levels.Kinds = {"jellyfish", "trilobite", "jawless_fish"}

function Levels.Of(id)
  return Preferences.GetInt("Level_" .. id, Levels.First)
end

--- Returns the new level.
function Levels.Raise(id)
  local level = math.min(Levels.Of(id) + 1, Levels.Max)
  Preferences.SetInt("Level_" .. id, level)
  return level
end

function Levels.CountNeverRaised()
  local count = 0
  for _, id in ipairs(Levels.Kinds) do
    if Levels.Of(id) == Levels.First then count = count + 1 end
  end
  return count
end

return Levels
