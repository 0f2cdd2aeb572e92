-- Short ways to the objects of the open scene. A path starts at an active object, and may go on to hidden ones.

local Objects = {}

--- Raises an error that names the path when there is no such object.
function Objects.Find(path)
  local first, rest = path:match("^([^/]+)/?(.*)$")
  local object = SceneObject.Find(first)
  if object and rest ~= "" then object = object:FindChild(rest) end
  return object or error(('There is no object "%s".'):format(path), 2)
end

function Objects.Get(path, type)
  return Objects.Find(path):GetBehaviour(type)
end

function Objects.OnClick(path, listener)
  Objects.Get(path, Button).OnClick:AddListener(listener)
end

--- `token` is optional, and ends the wait as it does any other.
function Objects.WaitForClick(path, token)
  local event, clicked = Objects.Get(path, Button).OnClick, TaskSource()
  local function OnClick() clicked:TrySetResult(true) end
  event:AddListener(OnClick)
  await(clicked, token)
  event:RemoveListener(OnClick)
end

return Objects
