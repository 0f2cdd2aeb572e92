-- Evolution: two of each kind wander in the sea. Dragged together, they become one of the next level, and a new young
-- one hatches, until the highest level is reached. The card of the creature last raised or tapped can be shared.

local Creatures = require("creatures")
local Levels = require("levels")
local Objects = require("objects")
local Sharing = require("sharing")
local Toast = require("toast")

local Evolve = {}

--- In world units from the middle of the screen, to the surface and to the seabed.
local SeaDepth = 2.7
local GrowthPerLevel = 0.05
--- In seconds.
local WrappedTime, OpeningTime, HatchingDelay, PopTime = 0.7, 0.3, 1.2, 0.4

local leaving
local hud
local lastInstanceID = 0
local cardID  -- the kind whose card the button shares

local function OfferCard(id)
  cardID = id
  hud:FindChild("Share/Icon"):GetBehaviour(Image).Sprite = Creatures.Sprite(id)
  hud:FindChild("Share"):SetActive(true)
end

local function ShareCard()
  -- The scene takes taps until the next one has loaded, and the window would open over that.
  if leaving.IsCancelled then return end
  local level = Levels.Of(cardID)
  local caption = ("%s %d级"):format(Creatures.ByID[cardID].Name, level)

  -- It would show through the share window, and could be tapped again until that is open.
  hud:SetActive(false)
  await(Sharing.ShareCard(cardID, caption, level == Levels.Max and Sharing.Depths or Sharing.Shallows), leaving)
  hud:SetActive(true)
end

--- Lets the creature pop up in the size of its level.
local function ShowLevel(info, level)
  info.Level = level
  local figure = info.Owner:FindChild("Figure")
  local size = 1 + (level - Levels.First) * GrowthPerLevel
  figure.LocalScale = Vector3(0, 0, 1)
  Tweens.Scale(figure, Vector3(size, size, 1), PopTime):WithEase(Easing.OutBack)
end

local function Celebrate(info)
  info.Owner:FindChild("Stars"):GetBehaviour(ParticleEmitter):Play()
  MusicComponent.Instance:PlayEffect(MusicType.Others.Upgrade)

  local cheer = hud:FindChild("Cheer")
  cheer.Rect.AnchoredPosition = TransformHelper.World2UI(hud.Rect, info.Owner, AllCameras.PostProcessing)
  cheer:GetBehaviour(BurstTextComponent):SetDisplay({"升级啦！"}, "#263B47")
end

local function LevelUp(info)
  local level = Levels.Raise(info.ID)
  local drag = info.Owner:GetBehaviour(EvolveDrag)
  drag:InactiveInteract()
  drag:SetEvolveState(EvolveState.CountDown)
  await(Waits.Delay(WrappedTime, leaving))
  await(drag:SetEvolveState(EvolveState.Opening, OpeningTime), leaving)
  drag:ActiveInteract()

  ShowLevel(info, level)
  Celebrate(info)
  OfferCard(info.ID)
end

local Spawn

local function OnDrop(dragged, target)
  if not dragged then return end
  if dragged.ID ~= target.ID then
    MusicComponent.Instance:PlayEffect(MusicType.Others.AnswerIncorrectly_01)
    Toast.Show("要找一样的小伙伴哦")
    return
  end

  MusicComponent.Instance:PlayEffect(MusicType.Others.DragIn)
  dragged.Owner:Destroy()
  LevelUp(target)
  if target.Level == Levels.Max then
    Toast.Show(Creatures.ByID[target.ID].Name .. "升到最高级啦！")
    return
  end

  await(Waits.Delay(HatchingDelay, leaving))
  -- On the far side, so that there is a way to drag it.
  Spawn(target.ID, Levels.First, Vector2(target.Owner.Position.x > 0 and -5 or 5, Random.Range(-1.0, 1.0)))
end

--- Copies a creature from the nursery into the sea.
function Spawn(id, level, position)
  local creature = Objects.Find("Sea/Nursery/" .. id):Instantiate(Objects.Find("Sea/Creatures"))
  creature.Name = id
  creature.LocalPosition = position

  lastInstanceID = lastInstanceID + 1
  local info = creature:GetBehaviour(CreatureInfo)
  info.ID, info.InstanceID, info.MaxLevel = id, lastInstanceID, Levels.Max
  ShowLevel(info, level)

  local drag = creature:GetBehaviour(EvolveDrag)
  drag:SetEvolveState(EvolveState.Default)
  drag:ForceNextPosition(false)
  drag.OnDropSucess = OnDrop
  drag.OnClick = function()
    Toast.Show(("我是%s，现在%d级"):format(Creatures.ByID[id].Name, info.Level))
    OfferCard(id)
  end
end

function Evolve.Open(token)
  leaving, hud = token, Objects.Find("Hud")
  TransformHelper.BorderYScale = SeaDepth / SceneSize.Height
  Objects.OnClick("Hud/Share", ShareCard)

  -- The raised ones on the left, their young partners on the right.
  for index, id in ipairs(Levels.Kinds) do
    local position = Vector2(index * 2.3 - 8, index % 2 == 0 and -1.2 or 1)
    Spawn(id, Levels.Of(id), position)
    if Levels.Of(id) < Levels.Max then Spawn(id, Levels.First, position + Vector2(6.9, 0)) end
  end
end

function Evolve.Close()
  TransformHelper.BorderYScale = 1
end

return Evolve
