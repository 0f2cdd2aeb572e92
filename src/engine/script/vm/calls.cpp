#include "engine/script/vm/calls.h"

#include "engine/core/text.h"
#include "engine/script/vm/faults.h"
#include "engine/script/vm/machine.h"
#include "engine/script/vm/marshal.h"

namespace Engine::Vm {
namespace {

/// The arguments of a call: the stack from `First` up. A nil or missing one stands for its parameter's default.
struct Arguments {
  Arguments(lua_State* lua, int first) : Lua(lua), First(first), Count(lua_gettop(lua) - first + 1) {}

  lua_State* Lua;
  int First;
  int Count;

  const Value* DefaultFor(const MethodInfo& method, size_t position) const {
    const size_t required = method.Parameters.size() - method.Defaults.size();
    const bool applies = position >= required && lua_isnoneornil(Lua, First + static_cast<int>(position));
    return applies ? &method.Defaults[position - required] : nullptr;
  }

  /// Higher is better; nothing when the method cannot take them.
  std::optional<int> Score(const MethodInfo& method) const {
    const int wanted = static_cast<int>(method.Parameters.size());
    if (Count > wanted) return std::nullopt;
    luaL_checkstack(Lua, wanted, nullptr);
    int score = Count - wanted;
    for (int i = 0; i < wanted; ++i) {
      const Fit fit = DefaultFor(method, i) ? Fit::Converts : FitOf(Lua, First + i, *method.Parameters[i]);
      if (fit == Fit::None) return std::nullopt;
      if (fit == Fit::Exact) score += LUA_MINSTACK;  // More than all left-out arguments can cost.
    }
    return score;
  }

  const MethodInfo* FindBest(const std::vector<const MethodInfo*>& candidates) const {
    const MethodInfo* best = nullptr;
    std::optional<int> bestScore;
    for (const MethodInfo* candidate : candidates) {
      if (const auto score = Score(*candidate); score > bestScore)
        std::tie(best, bestScore) = std::tie(candidate, score);
    }
    return best;
  }

  [[noreturn]] void ThrowNoOverload(const std::string& name) const {
    std::vector<std::string> given;
    for (int i = 0; i < Count; ++i) given.push_back(NounOf(Lua, First + i));
    throw ArgumentError(Format("No form of {0} takes ({1}).", name, Join(given, ", ")));
  }

  /// Inlined, so that a plain number goes from the stack into its slot without a call of its own.
  [[gnu::always_inline]] Value ReadOne(const MethodInfo& method, size_t position, const std::string& name) const {
    if (const Value* fallback = DefaultFor(method, position)) return *fallback;
    try {
      return Read(Lua, First + static_cast<int>(position), *method.Parameters[position]);
    } catch (const InvalidCastError& error) {
      throw InvalidCastError(Format("{0}, argument {1}: {2}", name, position + 1, error.what()));
    }
  }

  Value PassTo(const MethodInfo& method, const Value& self, const std::string& name) const {
    const size_t wanted = method.Parameters.size();
    if (std::cmp_greater(Count, wanted)) ThrowTooMany(name, wanted);
    // The common calls allocate nothing.
    switch (wanted) {
      case 0: return method.Call(self, {});
      case 1: return PassArray<1>(method, self, name);
      case 2: return PassArray<2>(method, self, name);
      case 3: return PassArray<3>(method, self, name);
      default:
        luaL_checkstack(Lua, static_cast<int>(wanted), nullptr);
        Value::List values;
        while (values.size() < wanted) values.push_back(ReadOne(method, values.size(), name));
        return method.Call(self, values);
    }
  }

  template <size_t Wanted>
  Value PassArray(const MethodInfo& method, const Value& self, const std::string& name) const {
    return [&]<size_t... Position>(std::index_sequence<Position...>) {
      return method.Call(self, std::array<Value, Wanted>{ReadOne(method, Position, name)...});
    }(std::make_index_sequence<Wanted>());
  }

  [[noreturn]] void ThrowTooMany(const std::string& name, size_t wanted) const {
    throw ArgumentError(Format("{0} takes {1} arguments, not {2}.", name, wanted, Count));
  }
};

int CallMethod(lua_State* lua) {
  const auto& overloads = *static_cast<const Overloads*>(lua_touserdata(lua, lua_upvalueindex(1)));
  const MethodInfo* method = overloads.Candidates.front();
  const Box* self = method->IsStatic ? nullptr : FindBox(lua, 1);
  if (!self && !method->IsStatic)
    throw ArgumentError(Format("{0} needs its object: call it with ':'.", overloads.Name));

  const Arguments arguments(lua, self ? 2 : 1);
  if (overloads.Candidates.size() > 1) method = arguments.FindBest(overloads.Candidates);
  if (!method) arguments.ThrowNoOverload(overloads.Name);
  const Value result = self && !self->IsLink()
                           ? arguments.PassTo(*method, self->Owned(), overloads.Name)
                           : arguments.PassTo(*method, self ? self->Get() : Value(), overloads.Name);
  if (method->Result->Kind() == TypeKind::Void) return 0;
  PushResult(lua, result, self);
  return 1;
}

int CallCallback(lua_State* lua) {
  const Value& callback = FindBox(lua, lua_upvalueindex(1))->Owned();
  const Type& type = callback.GetType();
  const auto& function = callback.Held<Value::Function>(TypeKind::Callback, type);
  const MethodInfo method{.Parameters = type.Shape().Parameters,
                          .Call = [&](const Value&, std::span<const Value> values) { return function(values); }};
  Push(lua, Arguments(lua, 1).PassTo(method, {}, "The callback"));
  return 1;
}

}  // namespace

void PushMethod(lua_State* lua, const Overloads& overloads) {
  lua_pushlightuserdata(lua, const_cast<Overloads*>(&overloads));
  lua_pushcclosure(lua, &Entry<CallMethod>, 1);
}

int Construct(lua_State* lua, const Type& type) {
  if (Machine::Of(lua).Bindings.IsLinked(type)) {
    throw InvalidOperationError(Format("Script code cannot own a {0}.", type.Name()));
  }
  std::vector<const MethodInfo*> constructors;
  for (const MethodInfo& constructor : type.Members().Constructors) constructors.push_back(&constructor);

  const Arguments arguments(lua, 1);
  if (arguments.Count == 0 && type.Shape().Create) {
    Push(lua, type.Create());
  } else if (const MethodInfo* constructor = arguments.FindBest(constructors)) {
    Push(lua, arguments.PassTo(*constructor, {}, type.Name()));
  } else if (arguments.Count == 1 && !FindBox(lua, 1) && FitOf(lua, 1, type) != Fit::None) {
    Push(lua, Read(lua, 1, type));
  } else {
    arguments.ThrowNoOverload(type.Name());
  }
  return 1;
}

void SetField(lua_State* lua, const Value& self, const FieldInfo& field, int index) {
  if (!field.Set) throw InvalidOperationError(Format("{0} is read-only.", field.Name));
  Value value;
  try {
    value = Read(lua, index, *field.ValueType);
  } catch (const InvalidCastError& error) {
    throw InvalidCastError(Format("{0}: {1}", field.Name, error.what()));
  }
  field.Set(self, value);
}

void PushResult(lua_State* lua, const Value& result, const Box* self) {
  if (result.Kind() == TypeKind::Class && self && self->IsLink() && self->SharesOwnerWith(result)) {
    PushBox(lua, result, BoxMode::Link);
  } else {
    Push(lua, result);
  }
}

void PushCallback(lua_State* lua, const Value& callback) {
  PushBox(lua, callback);
  lua_pushcclosure(lua, &Entry<CallCallback>, 1);
}

Value FindCallback(lua_State* lua, int index) {
  if (lua_tocfunction(lua, index) != &Entry<CallCallback>) return {};
  lua_getupvalue(lua, index, 1);
  Value callback = FindBox(lua, -1)->Owned();
  lua_pop(lua, 1);
  return callback;
}

}  // namespace Engine::Vm
