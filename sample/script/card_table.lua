-- What the card screens share (templates/cards/table.json): a tray with a card of each creature, slots that the child
-- fills from it, and the result. A screen opens the table and then plays round after round of `Pick` and `ShowResult`.

local Creatures = require("creatures")
local Objects = require("objects")

local CardTable = {}

--- The colours of a verdict.
CardTable.Good, CardTable.Even, CardTable.Bad = "#2E7D46", "#263B47", "#D9502E"

--- In seconds, between two verdicts.
local Suspense = 0.5

local leaving
local slots
local deck   -- the creatures in the tray's order
local picks  -- by slot number; a picked creature leaves a gap in the tray

local function Tray()
  return Objects.Get("Hud/Tray", RecyclableScrollView)
end

local function IsPicked(creature)
  for _, pick in pairs(picks) do
    if pick == creature then return true end
  end
  return false
end

local function ShowPicks()
  local missing = 0
  for number, slot in ipairs(slots) do
    slot:FindChild("Face"):SetActive(picks[number] ~= nil)
    if not picks[number] then missing = missing + 1 end
  end
  Objects.Get("Hud/Progress/Text", Label).Text = missing > 0 and ("还差 %d 张"):format(missing) or "放好啦！"
  Objects.Get("Hud/Progress/Finish", Button).Interactable = missing == 0
  Objects.Get("Hud/Progress/Finish", Image).Tint = missing == 0 and "#FFC24B" or "#1B8A9B"
  Tray():Refresh(#deck, false)
end

local function SetLocked(isLocked)
  Objects.Find("Hud/Lock"):SetActive(isLocked)
  for _, slot in ipairs(slots) do slot:FindChild("Face/PutBack"):SetActive(not isLocked) end
end

local function SetFinished(isFinished)
  Objects.Find("Hud/Result"):SetActive(isFinished)
  Objects.Find("Hud/Tray"):SetActive(not isFinished)
  Objects.Find("Hud/Progress"):SetActive(not isFinished)
end

--- Draws a creature on a copy of templates/cards/face.json.
function CardTable.Draw(face, creature)
  local icon = face:FindChild("Picture/Icon")
  icon:GetBehaviour(Image).Sprite = Creatures.Sprite(creature.ID)
  SceneObjectHelper.SetActive(icon, 1)
  face:FindChild("Name"):GetBehaviour(Label).Text = creature.Name
end

--- `slotObjects` are copies of templates/cards/slot.json. `onFill(card, creature)`, if given, adds to a tray's card.
function CardTable.Open(token, slotObjects, onFill)
  leaving, slots, deck, picks = token, slotObjects, Creatures.Shuffled(), {}

  local cards = {}
  local function OnCreate(cell) table.insert(cards, cell:FindChild("Card")) end
  local function OnSetCell(cellIndex, itemIndex)
    local card, creature = cards[cellIndex + 1], deck[itemIndex + 1]
    local info = card:GetBehaviour(CreatureInfo)
    info.ID, info.InstanceID = creature.ID, itemIndex
    CardTable.Draw(card:FindChild("Face"), creature)
    -- The card itself stays active: it may be under the finger, and must hear the end of the drag.
    card:FindChild("Face"):SetActive(not IsPicked(creature))
    if onFill then onFill(card, creature) end
  end
  await(Tray():InitAsync(#deck, OnCreate, OnSetCell), leaving)
end

--- A slot has accepted the creature of this ID.
function CardTable.OnFilled(number, id)
  picks[number] = Creatures.ByID[id]
  local face = slots[number]:FindChild("Face")
  CardTable.Draw(face, picks[number])
  face:GetBehaviour(UiAnimation):Play(UiAnimationStage.Intro)
  Objects.Find("Hud/Hint"):SetActive(false)
  MusicComponent.Instance:PlayEffect(MusicType.Others.DragIn)
  ShowPicks()
end

function CardTable.OnEmptied(number)
  picks[number] = nil
  ShowPicks()
end

--- Waits until the child has filled every slot and is done. Then calls `judge(number, creature)` for one after another.
function CardTable.Pick(judge)
  SetLocked(false)
  ShowPicks()
  Objects.WaitForClick("Hud/Progress/Finish", leaving)
  SetLocked(true)
  for number, creature in ipairs(picks) do
    judge(number, creature)
    await(Waits.Delay(Suspense, leaving))
  end
end

--- Waits until the child wants to play again, and shuffles the tray. The screen then empties its slots.
function CardTable.ShowResult(headline, detail, isWon)
  Objects.Get("Hud/Result/Headline", Label).Text = headline
  Objects.Get("Hud/Result/Detail", Label).Text = detail
  Objects.Find("Hud/Result/Prize"):SetActive(isWon)
  Objects.Find("Hud/Result/Comfort"):SetActive(not isWon)
  SetFinished(true)
  Objects.Get("Hud/Result", UiAnimation):Play(UiAnimationStage.Intro)
  if isWon then
    Objects.Get("Stars", ParticleEmitter):Play()
    MusicComponent.Instance:PlayEffect(MusicType.Others.Upgrade)
  end

  Objects.WaitForClick("Hud/Result/Again", leaving)
  SetFinished(false)
  deck = Creatures.Shuffled()
  Tray():Refresh(#deck, true)
end

return CardTable
