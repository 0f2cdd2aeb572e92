-- The creatures of the game. `ID` names the picture in art/creatures and the sprite in the atlases.

local BigAtlas = "Assets/Res/Art/Addressable/Atlas/Creatures/Big/Big0.png"

local Creatures = {}

--- The oldest first. `Strength` is the game's own number for the PK screen, and no fact of nature.
Creatures.All = {
  {ID = "sponge", Name = "海绵", IsExtinct = false, Strength = 1},
  {ID = "jellyfish", Name = "水母", IsExtinct = false, Strength = 2},
  {ID = "trilobite", Name = "三叶虫", IsExtinct = true, Strength = 3},
  {ID = "anomalocaris", Name = "奇虾", IsExtinct = true, Strength = 7},
  {ID = "early_fish", Name = "海口鱼", IsExtinct = true, Strength = 1},
  {ID = "nautiloid", Name = "鹦鹉螺", IsExtinct = false, Strength = 4},
  {ID = "starfish", Name = "海星", IsExtinct = false, Strength = 2},
  {ID = "jawless_fish", Name = "甲胄鱼", IsExtinct = true, Strength = 3},
  {ID = "coelacanth", Name = "腔棘鱼", IsExtinct = false, Strength = 6},
  {ID = "amphibian", Name = "鱼石螈", IsExtinct = true, Strength = 8},
  {ID = "dinosaur", Name = "梁龙", IsExtinct = true, Strength = 9},
  {ID = "turtle", Name = "海龟", IsExtinct = false, Strength = 5},
}

Creatures.ByID = {}
for _, creature in ipairs(Creatures.All) do Creatures.ByID[creature.ID] = creature end

--- A new list of them all.
function Creatures.Shuffled()
  local shuffled = {}
  for count, creature in ipairs(Creatures.All) do table.insert(shuffled, Random.Range(0, count) + 1, creature) end
  return shuffled
end

--- The picture's address for the `AtlasComponent`, which looks in all the big atlases.
function Creatures.SpriteAddress(id)
  return BigAtlas .. ":" .. id
end

--- The atlases are loaded at the start, so this does not keep its caller waiting.
function Creatures.Sprite(id)
  return await(Game.Scene:GetComponent(AtlasComponent):GetSprite(Creatures.SpriteAddress(id)))
end

return Creatures
