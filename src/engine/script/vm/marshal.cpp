#include "engine/script/vm/marshal.h"

#include "engine/core/cancellation.h"
#include "engine/core/text.h"
#include "engine/core/type_name.h"
#include "engine/script/vm/machine.h"
#include "engine/script/vm/vectors.h"

namespace Engine::Vm {
namespace {

/// Also ends the copying of a table that holds itself.
constexpr int MaxDepth = 64;
/// What one level of a conversion may push.
constexpr int StackNeed = 8;

Fit ExactIf(bool isExact) { return isExact ? Fit::Exact : Fit::Converts; }
Fit ConvertsIf(bool converts) { return converts ? Fit::Converts : Fit::None; }

std::string_view ViewOf(lua_State* lua, int index) {
  size_t size = 0;
  const char* text = lua_tolstring(lua, index, &size);
  return {text, size};
}

bool IsOpaque(const Type& type) { return type == TypeOf<ScriptObject>(); }

/// Nil stands for the token that is never cancelled.
bool IsToken(const Type& type) { return type == TypeOf<CancellationToken>(); }

/// Whether the keys are just 1 to n.
bool IsSequence(lua_State* lua, int index) {
  const lua_Unsigned length = lua_rawlen(lua, index);
  lua_Unsigned keys = 0;
  for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1)) {
    if (!lua_isinteger(lua, -2) || static_cast<lua_Unsigned>(lua_tointeger(lua, -2)) - 1 >= length) {
      lua_pop(lua, 2);
      return false;
    }
    ++keys;
  }
  return keys == length;
}

Fit FitOfNumber(lua_State* lua, int index, const Type& type) {
  const bool isInteger = lua_isinteger(lua, index);
  int isWhole = isInteger;
  if (!isInteger) lua_tointegerx(lua, index, &isWhole);
  switch (type.Kind()) {
    case TypeKind::Integer: return isInteger ? Fit::Exact : ConvertsIf(isWhole);
    case TypeKind::Real: return ExactIf(!isInteger);
    case TypeKind::Enum: return ConvertsIf(isInteger);
    default: return Fit::None;
  }
}

Fit FitOfText(std::string_view text, const Type& type) {
  switch (type.Kind()) {
    case TypeKind::Text: return Fit::Exact;
    case TypeKind::Bytes: return Fit::Converts;
    case TypeKind::Enum: return ConvertsIf(FindEnumNumber(type.Shape().EnumMembers, text).has_value());
    case TypeKind::Color: return ConvertsIf(Color::FromHex(text).has_value());
    default: return Fit::None;
  }
}

Fit FitOfBox(lua_State* lua, int index, const Type& type) {
  const Box& box = *FindBox(lua, index);
  if (box.GetType() == type) return Fit::Exact;
  switch (type.Kind()) {
    case TypeKind::Integer: return ConvertsIf(box.GetType().Kind() == TypeKind::Enum);
    case TypeKind::Type: return box.GetType().Kind() == TypeKind::Type ? Fit::Exact : Fit::None;
    case TypeKind::Task: return FindTask(lua, index) ? Fit::Exact : Fit::None;
    case TypeKind::Class: return ConvertsIf(box.GetType().IsA(type) || box.Get().FindInstance(type));
    default: return Fit::None;
  }
}

Fit FitOfTable(lua_State* lua, int index, const Type& type) {
  luaL_checkstack(lua, StackNeed, nullptr);
  const Machine& machine = Machine::Of(lua);
  if (machine.Classes.FindClass(lua, index)) return type.Kind() == TypeKind::Type ? Fit::Exact : Fit::None;
  if (const ScriptClass* own = machine.Classes.FindClassOf(lua, index)) {
    return ConvertsIf(machine.Adaptors.contains(&type) && own->Reflection.IsA(type));
  }
  const Type* vectorType = VectorTypeOf(lua, index);
  if (type.Kind() == TypeKind::Vector || type.Kind() == TypeKind::Color) {
    return vectorType == &type ? Fit::Exact : ConvertsIf(ReadVector(lua, index, type).has_value());
  }
  if (vectorType) return Fit::None;

  switch (type.Kind()) {
    case TypeKind::List: {
      if (!IsSequence(lua, index)) return Fit::None;
      const Fit fit = lua_rawgeti(lua, index, 1) == LUA_TNIL ? Fit::Exact : FitOf(lua, -1, *type.Shape().Element);
      lua_pop(lua, 1);
      return fit;
    }
    case TypeKind::Map: return ExactIf(!IsSequence(lua, index));
    case TypeKind::Class: return ConvertsIf(type.Shape().Create && !machine.Bindings.IsLinked(type));
    default: return Fit::None;
  }
}

class Reader {
 public:
  Reader(lua_State* lua, bool copiesInstances) : _lua(lua), _copiesInstances(copiesInstances) {}

  Value Read(int index, const Type& type) {
    if (type.Kind() == TypeKind::Void) return {};
    index = lua_absindex(_lua, index);
    if (FitOf(_lua, index, type) == Fit::None) {
      throw InvalidCastError(Format("Cannot convert {0} to {1}.", NounOf(_lua, index), TypeNoun(Target(type))));
    }
    if (lua_isnoneornil(_lua, index)) return IsToken(type) ? type.Create() : Value();
    if (type.Kind() == TypeKind::Any) return ReadAny(index);
    const Type& target = Target(type);
    if (IsOpaque(target)) return Machine::Of(_lua).Hold(_lua, index);

    switch (lua_type(_lua, index)) {
      case LUA_TBOOLEAN: return Value::Of(lua_toboolean(_lua, index) != 0);
      case LUA_TNUMBER:
        if (target.Kind() == TypeKind::Real) return {target, lua_tonumber(_lua, index)};
        return {target, static_cast<int64_t>(lua_tointeger(_lua, index))};
      case LUA_TSTRING: return ReadText(ViewOf(_lua, index), target);
      case LUA_TTABLE: return ReadTable(index, target);
      case LUA_TFUNCTION: return ReadFunction(index, target);
      default:
        if (target.Kind() != TypeKind::Task) return FindBox(_lua, index)->Get();
        return ConformTask(Machine::Of(_lua), *FindTask(_lua, index), target);
    }
  }

  static const Type& Target(const Type& type) {
    const bool isIndirect = type.Kind() == TypeKind::Optional || type.Kind() == TypeKind::Reference;
    return isIndirect ? Target(*type.Shape().Element) : type;
  }

 private:
  Value ReadAny(int index) {
    switch (lua_type(_lua, index)) {
      case LUA_TBOOLEAN: return Read(index, TypeOf<bool>());
      case LUA_TNUMBER:
        if (!lua_isinteger(_lua, index)) return Read(index, TypeOf<double>());
        return Read(index, std::in_range<int>(lua_tointeger(_lua, index)) ? TypeOf<int>() : TypeOf<int64_t>());
      case LUA_TSTRING: return Value::Of(ViewOf(_lua, index));
      case LUA_TTABLE:
        if (const Type* type = NaturalTypeOfTable(index)) return ReadTable(index, *type);
        break;
      case LUA_TUSERDATA:
        if (!FindTask(_lua, index)) return FindBox(_lua, index)->Get();
        break;
      default: break;
    }
    return Machine::Of(_lua).Hold(_lua, index);
  }

  /// Null for a table that has to stay itself.
  const Type* NaturalTypeOfTable(int index) {
    luaL_checkstack(_lua, StackNeed, nullptr);
    if (const Type* vectorType = VectorTypeOf(_lua, index)) return vectorType;
    if (Machine::Of(_lua).Classes.FindClass(_lua, index)) return &TypeOf<Type>();
    const bool hasMetatable = lua_getmetatable(_lua, index);
    if (hasMetatable) lua_pop(_lua, 1);
    if (hasMetatable && !_copiesInstances) return nullptr;
    if (!hasMetatable && IsSequence(_lua, index)) return &TypeOf<Value::List>();
    return &TypeOf<std::map<std::string, Value>>();
  }

  static Value ReadText(std::string_view text, const Type& type) {
    switch (type.Kind()) {
      case TypeKind::Bytes: return Value::Of(AsBytes(text));
      case TypeKind::Enum: return {type, *FindEnumNumber(type.Shape().EnumMembers, text)};
      case TypeKind::Color: return Value::Of(*Color::FromHex(text));
      default: return Value::Of(text);
    }
  }

  Value ReadFunction(int index, const Type& type) {
    if (Value compiled = FindCallback(_lua, index); !compiled.IsNull()) return compiled;
    Machine& machine = Machine::Of(_lua);
    return machine.Delegates.Convert(machine.MakeFunction(_lua, index, *type.Shape().Element), type);
  }

  Value ReadTable(int index, const Type& type) {
    if (_depth == MaxDepth) throw InvalidCastError("The table holds itself or is nested too deeply.");
    Reader inner = *this;
    ++inner._depth;
    Machine& machine = Machine::Of(_lua);
    switch (type.Kind()) {
      case TypeKind::Type: return Value::Of(machine.Classes.FindClass(_lua, index)->Reflection);
      case TypeKind::List: return inner.ReadList(index, type);
      case TypeKind::Map: return inner.ReadMap(index, type);
      case TypeKind::Class:
        return machine.Classes.FindClassOf(_lua, index) ? machine.Wrap(_lua, index, type)
                                                        : inner.ReadRecord(index, type);
      default:
        if (const auto vector = ReadVector(_lua, index, type)) return {type, *vector};
        throw InvalidCastError("A component of the vector is no number.");
    }
  }

  Value ReadList(int index, const Type& type) {
    const auto list = std::make_shared<Value::List>(lua_rawlen(_lua, index));
    for (lua_Integer position = 1; Value & element : *list) {
      lua_rawgeti(_lua, index, position++);
      element = Read(-1, *type.Shape().Element);
      lua_pop(_lua, 1);
    }
    return {type, list};
  }

  Value ReadMap(int index, const Type& type) {
    const bool takesAnyKey = type.Shape().Element->Kind() == TypeKind::Any;
    const auto map = std::make_shared<Value::Map>();
    for (lua_pushnil(_lua); lua_next(_lua, index); lua_pop(_lua, 1)) {
      if (_copiesInstances && lua_isfunction(_lua, -1)) continue;
      map->emplace_back(Read(-2, takesAnyKey ? TypeOf<Value>() : *type.Shape().Key), Read(-1, *type.Shape().Element));
    }
    // Lua's own order changes from run to run.
    std::ranges::sort(*map, {}, [](const auto& entry) {
      return entry.first.Kind() == TypeKind::Class ? "" : entry.first.ToString();
    });
    return {type, map};
  }

  Value ReadRecord(int index, const Type& type) {
    Value record = type.Create();
    for (lua_pushnil(_lua); lua_next(_lua, index); lua_pop(_lua, 1)) {
      const std::string name = TextOf(_lua, -2);
      const FieldInfo* field = type.FindField(name);
      if (!field || field->IsStatic || !field->Set) {
        throw InvalidCastError(Format("{0} has no field \"{1}\" to set.", type.Name(), name));
      }
      field->Set(record, Read(-1, *field->ValueType));
    }
    return record;
  }

  lua_State* _lua;
  bool _copiesInstances;
  int _depth = 0;
};

void PushInstance(lua_State* lua, const Value& value) {
  const Managed* managed = value.FindManaged();
  if (managed && managed->IsDestroyed()) {
    lua_pushnil(lua);
  } else if (IsOpaque(value.GetType())) {
    Machine::Of(lua).Push(lua, value.As<ScriptObject>());
  } else if (const auto* wrapper = static_cast<ScriptWrapper*>(value.FindInstance(TypeOf<ScriptWrapper>()))) {
    Push(lua, Value::Of(wrapper->ILInstance()));
  } else {
    PushBox(lua, value);
  }
}

void PushCollection(lua_State* lua, const Value& value) {
  luaL_checkstack(lua, StackNeed, nullptr);
  lua_newtable(lua);
  if (value.Kind() == TypeKind::List) {
    for (lua_Integer position = 1; const Value& element : value.Held<Value::List>(TypeKind::List, value.GetType())) {
      Push(lua, element);
      lua_rawseti(lua, -2, position++);
    }
    return;
  }
  for (const auto& [key, mapped] : value.Held<Value::Map>(TypeKind::Map, value.GetType())) {
    Push(lua, key);
    Push(lua, mapped);
    lua_rawset(lua, -3);
  }
}

}  // namespace

Fit FitOf(lua_State* lua, int index, const Type& type) {
  index = lua_absindex(lua, index);
  const int luaType = lua_type(lua, index);
  const Type& target = Reader::Target(type);
  if (type.Kind() == TypeKind::Any) return Fit::Converts;
  if (luaType == LUA_TNIL || luaType == LUA_TNONE)
    return ConvertsIf(target != type || type.Kind() == TypeKind::Callback || IsToken(type));
  if (IsOpaque(target)) return ExactIf(Machine::Of(lua).Classes.FindClassOf(lua, index));

  switch (luaType) {
    case LUA_TBOOLEAN: return target.Kind() == TypeKind::Bool ? Fit::Exact : Fit::None;
    case LUA_TNUMBER: return FitOfNumber(lua, index, target);
    case LUA_TSTRING: return FitOfText(ViewOf(lua, index), target);
    case LUA_TTABLE: return FitOfTable(lua, index, target);
    case LUA_TUSERDATA: return FitOfBox(lua, index, target);
    case LUA_TFUNCTION:
      if (target.Kind() != TypeKind::Callback) return Fit::None;
      return ExactIf(ParameterCount(lua, index) == std::ssize(target.Shape().Parameters));
    default: return Fit::None;
  }
}

Value ReadConverted(lua_State* lua, int index, const Type& type) { return Reader(lua, false).Read(index, type); }

Value ReadSnapshot(lua_State* lua, int index) { return Reader(lua, true).Read(index, TypeOf<Value>()); }

void Push(lua_State* lua, const Value& value) {
  Machine& machine = Machine::Of(lua);
  switch (value.Kind()) {
    case TypeKind::Bool: return lua_pushboolean(lua, std::get<bool>(value.Raw()));
    case TypeKind::Integer: return lua_pushinteger(lua, std::get<int64_t>(value.Raw()));
    case TypeKind::Real: return lua_pushnumber(lua, std::get<double>(value.Raw()));
    case TypeKind::Text: return PushText(lua, value.As<std::string>());
    case TypeKind::Bytes: return PushText(lua, AsText(value.As<Bytes>()));
    case TypeKind::Enum: return PushBox(lua, value);
    case TypeKind::Vector:
    case TypeKind::Color: return PushVector(lua, value);
    case TypeKind::List:
    case TypeKind::Map: return PushCollection(lua, value);
    case TypeKind::Class: return PushInstance(lua, value);
    case TypeKind::Task:
      return machine.Routines.PushTask(lua, value.Held<Value::Operation>(TypeKind::Task, value.GetType()));
    case TypeKind::Callback: {
      const auto own = machine.FindFunction(value.Held<Value::Function>(TypeKind::Callback, value.GetType()));
      return own ? machine.Push(lua, *own) : PushCallback(lua, value);
    }
    case TypeKind::Type: {
      const ScriptClass* own = machine.Classes.Find(value.As<Type>());
      return own ? machine.Classes.Push(lua, *own) : PushBox(lua, value);
    }
    default: return lua_pushnil(lua);
  }
}

std::string TextOf(lua_State* lua, int index) {
  luaL_tolstring(lua, lua_absindex(lua, index), nullptr);
  std::string text(ViewOf(lua, -1));
  lua_pop(lua, 1);
  return text;
}

std::string NounOf(lua_State* lua, int index) {
  if (lua_isnoneornil(lua, index)) return "nil";
  if (lua_type(lua, index) == LUA_TSTRING) return "text";
  if (lua_type(lua, index) == LUA_TNUMBER) return "the number " + TextOf(lua, index);
  if (const Box* box = FindBox(lua, index)) return TypeNoun(box->GetType());
  if (const ScriptClass* own = Machine::Of(lua).Classes.FindClassOf(lua, index)) return own->Reflection.Name();
  if (const Type* vectorType = VectorTypeOf(lua, index)) return TypeNoun(*vectorType);
  return Format("a {0}", luaL_typename(lua, index));
}

std::optional<int> ParameterCount(lua_State* lua, int index) {
  lua_Debug function;
  lua_pushvalue(lua, index);
  lua_getinfo(lua, ">u", &function);
  return function.isvararg ? std::nullopt : std::optional<int>(function.nparams);
}

}  // namespace Engine::Vm
