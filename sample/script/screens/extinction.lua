-- Extinction quiz: the child finds three creatures that have died out and three that live today. Each right answer
-- scores and earns a medal; a wrong one is put right.

local CardTable = require("card_table")
local Objects = require("objects")

local Extinction = {}

--- The groups of slots on the board.
local Questions = {"Extinct", "Living"}
local SlotsPerQuestion = 3
local Points = 10

local function FindSlots()
  local slots = {}
  for _, question in ipairs(Questions) do
    for place = 1, SlotsPerQuestion do
      local slot = Objects.Find(("Hud/Board/%s/%d"):format(question, place))
      slot:GetBehaviour(ExtinctionDrop).QuestionID = question
      table.insert(slots, slot)
    end
  end
  return slots
end

local function Connect(number, drop)
  drop:Init(function() CardTable.OnEmptied(number) end, function()
    drop:Replace()
    CardTable.OnFilled(number, drop.Info.ID)
  end)
end

--- Returns the score.
local function Judge(slot, creature, leaving)
  local drop = slot:GetBehaviour(ExtinctionDrop)
  local isRight = creature.IsExtinct == (drop.QuestionID == "Extinct")
  local verdict = slot:FindChild("Score/Verdict"):GetBehaviour(Label)
  verdict.Text = isRight and "答对啦" or creature.IsExtinct and "灭绝了" or "还活着"
  verdict.Tint = isRight and CardTable.Good or CardTable.Bad

  local score = isRight and Points or 0
  drop.SettleEffect = isRight and MusicType.Others.AnswerRight_01 or MusicType.Others.AnswerIncorrectly_01
  await(drop:Settle(score, isRight), leaving)
  return score
end

local function Clear(slot)
  slot:GetBehaviour(ExtinctionDrop):Reset()
  slot:FindChild("Score"):SetActive(false)
  slot:FindChild("Medal"):SetActive(false)
end

local function PlayRound(slots, leaving)
  local total = 0
  CardTable.Pick(function(number, creature) total = total + Judge(slots[number], creature, leaving) end)

  local isPerfect = total == #slots * Points
  local detail = isPerfect and "全都答对啦，你真棒！" or ("答对了 %d 个，再试一次吧"):format(total // Points)
  CardTable.ShowResult(("得了 %d 分"):format(total), detail, isPerfect)
  for _, slot in ipairs(slots) do Clear(slot) end
end

function Extinction.Open(leaving)
  local slots = FindSlots()
  for number, slot in ipairs(slots) do Connect(number, slot:GetBehaviour(ExtinctionDrop)) end
  CardTable.Open(leaving, slots)
  while true do PlayRound(slots, leaving) end
end

return Extinction
