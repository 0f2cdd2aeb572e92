#include "engine/script/vm/bindings.h"

#include "engine/core/text.h"
#include "engine/script/vm/environment.h"
#include "engine/script/vm/faults.h"
#include "engine/script/vm/machine.h"
#include "engine/script/vm/marshal.h"

namespace Engine::Vm {
namespace {

// The metamethods of a box. Their first upvalue is the table of members, their second the type that it describes.

const Type& BoundType(lua_State* lua) { return *static_cast<const Type*>(lua_touserdata(lua, lua_upvalueindex(2))); }

/// Pushes the member that the key names, and returns it when it is a field.
const FieldInfo* PushMember(lua_State* lua) {
  lua_pushvalue(lua, 2);
  if (lua_rawget(lua, lua_upvalueindex(1)) != LUA_TLIGHTUSERDATA) return nullptr;
  return static_cast<const FieldInfo*>(lua_touserdata(lua, -1));
}

[[noreturn]] void ThrowNoMember(lua_State* lua, std::string_view kind) {
  throw KeyNotFoundError(Format("{0} has no {1} \"{2}\".", BoundType(lua).Name(), kind, TextOf(lua, 2)));
}

int GetMember(lua_State* lua) {
  if (const FieldInfo* field = PushMember(lua)) {
    const Box& self = *FindBox(lua, 1);
    PushResult(lua, field->Get(self.Get()), &self);
  } else if (lua_isnil(lua, -1)) {
    if (FindBox(lua, 1)->GetType().Kind() != TypeKind::Type) ThrowNoMember(lua, "member");
    if (!PushNamed(lua, BoundType(lua).FullName() + "." + TextOf(lua, 2))) ThrowNoMember(lua, "static member");
  }
  return 1;
}

int RefuseMember(lua_State* lua) { ThrowNoMember(lua, "member"); }

int SetMember(lua_State* lua) {
  const FieldInfo* field = PushMember(lua);
  if (!field) ThrowNoMember(lua, "field");
  SetField(lua, FindBox(lua, 1)->Get(), *field, 3);
  return 0;
}

int GetNumber(lua_State* lua) {
  if (TextOf(lua, 2) != "Number") ThrowNoMember(lua, "member");
  lua_pushinteger(lua, std::get<int64_t>(FindBox(lua, 1)->Owned().Raw()));
  return 1;
}

int CallType(lua_State* lua) {
  lua_remove(lua, 1);
  return Construct(lua, BoundType(lua));
}

template <class Operation>
int CombineFlags(lua_State* lua) {
  const Type& type = BoundType(lua);
  const auto number = [&](int index) { return Detail::UnboxInteger(Read(lua, index, type), type); };
  PushBox(lua, {type, Operation()(number(1), number(2))});
  return 1;
}

int ToText(lua_State* lua) {
  const Box& box = *FindBox(lua, 1);
  const Value value = box.Get();
  const Managed* managed = value.FindManaged();
  if (value.IsNull() || (managed && managed->IsDestroyed())) {
    PushText(lua, Format("{0} (destroyed)", box.GetType().Name()));
  } else if (managed && !box.GetType().FindMethod("ToString", 0)) {
    PushText(lua, Format("{0} ({1})", managed->Name(), box.GetType().Name()));
  } else {
    PushText(lua, value.ToString());
  }
  return 1;
}

int Concatenate(lua_State* lua) {
  PushText(lua, TextOf(lua, 1) + TextOf(lua, 2));
  return 1;
}

int Collect(lua_State* lua) {
  // Emptied rather than destroyed, because another finaliser may still come across the box.
  std::exchange(*FindBox(lua, 1), Box());
  return 0;
}

constexpr luaL_Reg CommonMetamethods[] = {
    {"__index", &Entry<GetMember>},    {"__newindex", &Entry<SetMember>}, {"__tostring", &Entry<ToText>},
    {"__concat", &Entry<Concatenate>}, {"__gc", &Entry<Collect>},         {},
};
constexpr luaL_Reg TypeMetamethods[] = {{"__call", &Entry<CallType>}, {}};
/// Those of the table of members, where it serves as the `__index` of instances.
constexpr luaL_Reg MemberTableMetamethods[] = {{"__index", &Entry<RefuseMember>}, {}};
constexpr luaL_Reg EnumMetamethods[] = {
    {"__index", &Entry<GetNumber>},
    {"__bor", &Entry<CombineFlags<std::bit_or<>>>},
    {"__band", &Entry<CombineFlags<std::bit_and<>>>},
    {},
};

}  // namespace

bool CallBindings::IsLinked(const Type& type) const {
  return std::ranges::any_of(_linkedTypes, [&](const Type* linked) { return type.IsA(*linked); });
}

void CallBindings::Redirect(const MethodInfo& method, decltype(MethodInfo::Call) call) {
  (_redirected[&method] = method).Call = std::move(call);
}

const CallBindings::Binding& CallBindings::Find(lua_State* lua, const Value& value) {
  const bool isStatic = value.Kind() == TypeKind::Type;
  const Type& type = isStatic ? value.As<Type>() : value.GetType();
  auto& bindings = isStatic ? _statics : _instances;
  const auto known = bindings.find(&type);
  return known != bindings.end() ? known->second : bindings.emplace(&type, Bind(lua, type, isStatic)).first->second;
}

CallBindings::Binding CallBindings::Bind(lua_State* lua, const Type& type, bool isStatic) {
  luaL_checkstack(lua, 8, nullptr);
  const bool hasFields = PushMembers(lua, type, isStatic);
  lua_newtable(lua);
  const auto add = [&](const luaL_Reg* metamethods) {
    lua_pushvalue(lua, -2);
    lua_pushlightuserdata(lua, const_cast<Type*>(&type));
    luaL_setfuncs(lua, metamethods, 2);
  };
  add(CommonMetamethods);
  if (isStatic) add(TypeMetamethods);
  if (!isStatic && type.Kind() == TypeKind::Enum) add(EnumMetamethods);
  if (!isStatic && !hasFields && type.Kind() != TypeKind::Enum) {
    // Every member is then a closure in the table, where Lua finds it without calling into C. A miss still throws.
    lua_pushvalue(lua, -2);
    lua_setfield(lua, -2, "__index");
    lua_newtable(lua);
    lua_pushvalue(lua, -3);
    lua_pushlightuserdata(lua, const_cast<Type*>(&type));
    luaL_setfuncs(lua, MemberTableMetamethods, 2);
    lua_setmetatable(lua, -3);
  }
  // The first serves Lua's own messages; the second keeps script code away from the metamethods.
  for (const char* key : {"__name", "__metatable"}) {
    PushText(lua, type.Name());
    lua_setfield(lua, -2, key);
  }
  PushWeakTable(lua, "v");

  Binding binding{Anchor(lua, -2), Anchor(lua, -1), !isStatic && IsLinked(type)};
  lua_pop(lua, 3);
  return binding;
}

bool CallBindings::PushMembers(lua_State* lua, const Type& type, bool isStatic) {
  std::map<std::string, const FieldInfo*> fields;
  std::map<std::string, std::vector<const MethodInfo*>> methods;
  type.WalkBases([&](const Type& each) {
    for (const FieldInfo& field : each.Members().Fields) {
      if (field.IsStatic == isStatic && !methods.contains(field.Name)) fields.try_emplace(field.Name, &field);
    }
    for (const MethodInfo& method : each.Members().Methods) {
      if (method.IsStatic != isStatic || fields.contains(method.Name)) continue;
      const auto redirected = _redirected.find(&method);
      methods[method.Name].push_back(redirected != _redirected.end() ? &redirected->second : &method);
    }
    return false;
  });

  lua_newtable(lua);
  for (const auto& [name, field] : fields) {
    lua_pushlightuserdata(lua, const_cast<FieldInfo*>(field));
    lua_setfield(lua, -2, name.c_str());
  }
  for (auto& [name, candidates] : methods) {
    PushMethod(lua, _overloads.emplace_back(Overloads{type.Name() + "." + name, std::move(candidates)}));
    lua_setfield(lua, -2, name.c_str());
  }
  if (isStatic) {
    for (const EnumMember& member : type.Shape().EnumMembers) {
      PushBox(lua, {type, member.Number});
      lua_setfield(lua, -2, member.Name.c_str());
    }
  }
  return !fields.empty();
}

}  // namespace Engine::Vm
