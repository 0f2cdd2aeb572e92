-- Shares the card of a creature, and tells the child what came of it.

local Creatures = require("creatures")
local Toast = require("toast")

local Sharing = {}

--- The backgrounds of the card.
Sharing.Shallows, Sharing.Depths = 0, 1

--- The target that the share window reports for the gallery.
local Gallery = 1

function Sharing.ReportOutcomes()
  Game.EventSystem:RegisterEvent(EventIdType.OnShareSuccess, EventProxy(function(arguments)
    if arguments[2] == Gallery then Toast.Show("已保存到相册") end
  end))
  Game.EventSystem:RegisterEvent(EventIdType.OnShareFailed, EventProxy(function(arguments)
    Toast.Show(arguments[1])
  end))
  -- Only the account SDK knows whether a chat app has taken the picture.
  VeskFriend.FriendRetEvent:Add(function(result)
    Toast.Show(result.RetCode == VeskError.SUCCESS.Number and "分享成功！" or "没有分享出去")
  end)
end

--- Gives a task that completes when the share window is left.
function Sharing.ShareCard(id, caption, background)
  local source = SceneLoadComponent.Instance.CurrentScene
  return UIUtils.EvolveShare(Creatures.SpriteAddress(id), caption, background, source)
end

return Sharing
