/*
 * Holds the Lua source that sets up classes, method binding, typed filling of plain data, and
 * vectors. A class copies the metamethods of its base when it is declared, so one added to the
 * base later does not reach it, while ordinary members are looked up through `__index`. The
 * returned table carries `fill` and the vector metatables under their names. `bind` gives the same
 * function for the same object and method, so a listener can be recognised again; its weak keys
 * let the object be collected.
 */
#include "engine/script/vm/prelude.h"

namespace Engine::Vm {

// The header's `extern` declaration gives this constant external linkage; a namespace-scope
// `constexpr` would otherwise be internal. In the text, the single nil clears all five names,
// since Lua fills missing values with nil. `fill` constructs a class without arguments, so its
// `Construct` must cope with none, and it skips keys that name a method. Vector arithmetic spreads
// a number over the components: `2 * Vector2(3, 4)` is (6, 8). It counts a missing component as 0,
// and `Vector2(1, 2) + Vector3(1, 1, 1)` is the Vector2 (2, 3), because Lua takes the first
// operand's metamethod.
constexpr std::string_view Prelude = R"lua(
local declare, seed = ...
local helpers = {}

-- Nothing may read files or make code that was not signed.
dofile, loadfile, load, warn, string.dump = nil
math.randomseed(seed)

-- Classes

local function construct(class, ...)
  local self = setmetatable({}, class)
  if class.Construct then class.Construct(self, ...) end
  return self
end

function class(name, ...)
  local new = {}
  local base = declare(new, name, ...)
  -- Lua does not look for metamethods in a base.
  for key, value in pairs(base or {}) do
    if type(key) == "string" and key:sub(1, 2) == "__" then new[key] = value end
  end
  new.__index = new
  new.__name = name
  new.__tostring = function(self) return self.ToString and self:ToString() or name end
  return setmetatable(new, {__index = base, __call = construct, __tostring = function() return name end})
end

local function kindOfField(class, name)
  if not class then return nil end
  local fields = rawget(class, "Fields")
  return fields and fields[name] or kindOfField(getmetatable(class).__index, name)
end

-- `kind` is a class, or a table that holds the kind of the elements.
function helpers.fill(kind, data)
  if kind == nil or data == nil then return data end
  if type(data) ~= "table" then error("Expected a JSON object or list, not " .. tostring(data) .. ".", 0) end
  local isClass = getmetatable(kind) ~= nil
  local filled = isClass and kind() or {}
  for key, value in pairs(data) do
    if not isClass then
      filled[key] = helpers.fill(kind[1], value)
    elseif type(kind[key]) ~= "function" then
      filled[key] = helpers.fill(kindOfField(kind, key), value)
    end
  end
  return filled
end

local bound = setmetatable({}, {__mode = "k"})

function bind(object, method)
  if type(method) ~= "function" then error("bind takes an object and a method.", 2) end
  bound[object] = bound[object] or {}
  local known = bound[object]
  known[method] = known[method] or function(...) return method(object, ...) end
  return known[method]
end

-- Vectors and colours

local function vectorClass(name, keys, default)
  local Vector = {__name = name}
  Vector.__index = Vector

  local function component(operand, key)
    return type(operand) == "number" and operand or operand[key] or 0
  end

  local function componentwise(operation)
    return function(a, b)
      local result = {}
      for _, key in ipairs(keys) do result[key] = operation(component(a, key), component(b, key)) end
      return setmetatable(result, Vector)
    end
  end

  Vector.__add = componentwise(function(a, b) return a + b end)
  Vector.__sub = componentwise(function(a, b) return a - b end)
  Vector.__mul = componentwise(function(a, b) return a * b end)
  Vector.__div = componentwise(function(a, b) return a / b end)

  function Vector:__unm() return self * -1 end

  function Vector:__eq(other)
    for _, key in ipairs(keys) do
      if self[key] ~= other[key] then return false end
    end
    return getmetatable(self) == getmetatable(other)
  end

  function Vector:__tostring()
    local texts = {}
    for i, key in ipairs(keys) do texts[i] = ("%g"):format(self[key]) end
    return "(" .. table.concat(texts, ", ") .. ")"
  end

  function Vector:Dot(other)
    local sum = 0
    for _, key in ipairs(keys) do sum = sum + self[key] * component(other, key) end
    return sum
  end

  function Vector:Length() return math.sqrt(self:Dot(self)) end

  function Vector:Normalized()
    local length = self:Length()
    return length > 1e-5 and self / length or self * 0
  end

  function Vector:Lerp(to, t) return self + (to - self) * math.min(math.max(t, 0), 1) end

  local function make(_, ...)
    local vector = {}
    for i, key in ipairs(keys) do vector[key] = select(i, ...) or default end
    return setmetatable(vector, Vector)
  end

  helpers[name] = Vector
  return setmetatable(Vector, {__call = make})
end

Vector2 = vectorClass("Vector2", {"x", "y"}, 0)
Vector3 = vectorClass("Vector3", {"x", "y", "z"}, 0)
Vector4 = vectorClass("Vector4", {"x", "y", "z", "w"}, 0)
Color = vectorClass("Color", {"r", "g", "b", "a"}, 1)

return helpers
)lua";

}  // namespace Engine::Vm
