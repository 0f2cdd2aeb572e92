-- The creatures of the game. `ID` names the picture in art/creatures and the sprite in the atlases.

local BigAtlas = "Assets/Res/Art/Addressable/Atlas/Creatures/Big/Big0.png"

local Creatures = {}

--- The oldest first.
Creatures.All = {
  {ID = "sponge", Name = "海绵"},
  {ID = "jellyfish", Name = "水母"},
  {ID = "trilobite", Name = "三叶虫"},
  {ID = "anomalocaris", Name = "奇虾"},
  {ID = "nautiloid", Name = "鹦鹉螺"},
  {ID = "jawless_fish", Name = "甲胄鱼"},
  {ID = "coelacanth", Name = "腔棘鱼"},
  {ID = "amphibian", Name = "鱼石螈"},
}

Creatures.ByID = {}
for _, creature in ipairs(Creatures.All) do Creatures.ByID[creature.ID] = creature end

--- The picture's address for the `AtlasComponent`, which looks in all the big atlases.
function Creatures.SpriteAddress(id)
  return BigAtlas .. ":" .. id
end

--- The atlases are loaded at the start, so this does not keep its caller waiting.
function Creatures.Sprite(id)
  return await(Game.Scene:GetComponent(AtlasComponent):GetSprite(Creatures.SpriteAddress(id)))
end

return Creatures
