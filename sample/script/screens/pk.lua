-- PK: each of three numbered slots faces a rival. The stronger creature wins its bout, and the side with more bouts
-- wins the match. The child's creatures gain one strength for each level that they were raised in Evolution.

local CardTable = require("card_table")
local Creatures = require("creatures")
local Levels = require("levels")
local Objects = require("objects")

local PK = {}

local Bouts = 3
--- Three creatures are stronger than any rival and two are weaker, so every match can be won and lost.
local WeakestRival, StrongestRival = 2, 6

--- By the sign of our lead, in a bout and in the match.
local Outcomes = {
  [1] = {Verdict = "%d 比 %d 大，赢啦！", Tint = CardTable.Good, Sound = MusicType.Others.AnswerRight_01,
         Winner = "Slot", Headline = "你赢啦！"},
  [0] = {Verdict = "%d 和 %d 一样大，平局", Tint = CardTable.Even, Sound = MusicType.Others.Seal,
         Headline = "打成平手！"},
  [-1] = {Verdict = "%d 比 %d 小，输了", Tint = CardTable.Bad, Sound = MusicType.Others.AnswerIncorrectly_01,
          Winner = "Rival", Headline = "对手赢了，再加油！"},
}

local function Compare(ours, theirs)
  return ours > theirs and 1 or ours < theirs and -1 or 0
end

local function OurStrength(creature)
  return creature.Strength + Levels.Of(creature.ID) - Levels.First
end

local function Bout(number)
  return Objects.Find("Hud/Board/" .. number)
end

local function FillCard(card, creature)
  local drag = card:GetBehaviour(PKDrag)
  drag.Info.Level = OurStrength(creature)
  drag.Level.Text = tostring(drag.Info.Level)
end

local function Connect(number, slot)
  local drop = slot:GetBehaviour(PKDrop)
  drop.Index = number
  slot:FindChild("Shadow/Mark"):GetBehaviour(Label).Text = tostring(number)
  slot.Parent:FindChild("Ours"):GetBehaviour(Label).Text = number .. " 号队员"
  drop:Init(function(_, index) CardTable.OnEmptied(index) end, function(_, index)
    drop:AfterCheckSuccess()
    CardTable.OnFilled(index, drop.Info.ID)
  end)
end

local function DrawRivals()
  local rivals = {}
  for _, creature in ipairs(Creatures.Shuffled()) do
    local isFair = creature.Strength >= WeakestRival and creature.Strength <= StrongestRival
    if isFair and #rivals < Bouts then table.insert(rivals, creature) end
  end
  return rivals
end

local function SetUpBout(bout, rival)
  bout:FindChild("Slot"):GetBehaviour(PKDrop):OnClick()
  CardTable.Draw(bout:FindChild("Rival"), rival)
  bout:FindChild("Rival/Strength/Text"):GetBehaviour(Label).Text = tostring(rival.Strength)
  for _, mark in ipairs({"Slot/Medal", "Rival/Medal", "Verdict"}) do bout:FindChild(mark):SetActive(false) end
end

--- Returns the sign of our lead.
local function Fight(bout, ours, theirs)
  local lead = Compare(ours, theirs)
  local outcome = Outcomes[lead]
  local verdict = bout:FindChild("Verdict"):GetBehaviour(Label)
  verdict.Text, verdict.Tint = outcome.Verdict:format(ours, theirs), outcome.Tint
  verdict.Owner:SetActive(true)
  if outcome.Winner then bout:FindChild(outcome.Winner .. "/Medal"):SetActive(true) end
  MusicComponent.Instance:PlayEffect(outcome.Sound)
  return lead
end

local function PlayMatch()
  local rivals = DrawRivals()
  for number, rival in ipairs(rivals) do SetUpBout(Bout(number), rival) end

  local tally = {[1] = 0, [0] = 0, [-1] = 0}
  CardTable.Pick(function(number, creature)
    local lead = Fight(Bout(number), OurStrength(creature), rivals[number].Strength)
    tally[lead] = tally[lead] + 1
  end)

  local lead = Compare(tally[1], tally[-1])
  local detail = ("赢 %d 场，平 %d 场，输 %d 场"):format(tally[1], tally[0], tally[-1])
  CardTable.ShowResult(Outcomes[lead].Headline, detail, lead > 0)
end

function PK.Open(leaving)
  local slots = {}
  for number = 1, Bouts do
    slots[number] = Bout(number):FindChild("Slot")
    Connect(number, slots[number])
  end
  CardTable.Open(leaving, slots, FillCard)
  while true do PlayMatch() end
end

return PK
