/*
 * Keeps the run-time descriptions of types and answers questions about them. `Register` puts a C++
 * type into a process-wide table, but its members are listed only when `Members` is first called.
 * `IsA` and the lookups by name run through `WalkBases`, whereas `Cast` and `StoredFields` recurse
 * on their own, to adjust the pointer or to take the bases first.
 */
#include "engine/core/type.h"

#include <unordered_map>

#include "engine/core/members.h"
#include "engine/core/text.h"
#include "engine/core/type_name.h"

namespace Engine {
namespace {

struct Registry {
  // Guards the table alone. A `Type` is used after the lock is released, which works because
  // `unordered_map` does not move its elements when it grows.
  std::mutex Mutex;
  std::unordered_map<const std::type_info*, Type> Types;

  // Descriptions never change and are never freed, so they stay valid during static destruction.
  static Registry& Get() {
    static auto* registry = new Registry;
    return *registry;
  }
};

void CollectStoredFields(const Type& type, std::vector<const FieldInfo*>& fields) {
  for (const BaseInfo& base : type.Members().Bases) CollectStoredFields(*base.BaseType, fields);
  for (const FieldInfo& field : type.Members().Fields) {
    if (field.IsStored) fields.push_back(&field);
  }
}

}  // namespace

Type::Type(std::string fullName, TypeShape shape)
    : _fullName(std::move(fullName)),
      _name(ShortTypeName(_fullName)),
      _shape(std::move(shape)),
      _members(std::make_unique<TypeMembers>()) {}

// Defined here because the unique pointer needs the complete `TypeMembers`, which the header only
// declares.
Type::~Type() = default;

const Type* Type::Find(const std::type_info& type) {
  Registry& registry = Registry::Get();
  const std::lock_guard lock(registry.Mutex);
  const auto entry = registry.Types.find(&type);
  return entry != registry.Types.end() ? &entry->second : nullptr;
}

const Type& Type::Register(const std::type_info& type, TypeShape shape) {
  Registry& registry = Registry::Get();
  const std::lock_guard lock(registry.Mutex);
  // An existing entry wins and the new shape is dropped. `Type` cannot be moved, because of its
  // `once_flag`, so it is built in place.
  return registry.Types.try_emplace(&type, FullTypeName(type), std::move(shape)).first->second;
}

const TypeMembers& Type::Members() const {
  // Runs outside the registry's lock, so a description may call `TypeOf`. It must not ask this
  // same type for its members, as the nested `call_once` would deadlock.
  std::call_once(_described, [this] {
    if (_shape.Describe) _shape.Describe(*_members);
  });
  return *_members;
}

bool Type::WalkBases(const std::function<bool(const Type&)>& visit) const {
  return visit(*this) ||
         std::ranges::any_of(Members().Bases, [&](const BaseInfo& base) { return base.BaseType->WalkBases(visit); });
}

bool Type::IsA(const Type& other) const {
  return WalkBases([&](const Type& type) { return type == other; });
}

void* Type::Cast(void* object, const Type& target) const {
  if (*this == target) return object;
  for (const BaseInfo& base : Members().Bases) {
    // A base may lie at another address inside the object, so the search goes on with the pointer
    // that `Upcast` returned.
    if (void* found = base.BaseType->Cast(base.Upcast(object), target)) return found;
  }
  // When the described bases lead nowhere, the object is asked through `Reflected`, which needs
  // the matching conversion on both types.
  const bool canAskObject = _shape.ToReflected && target._shape.FromReflected;
  return canAskObject ? target._shape.FromReflected(_shape.ToReflected(object)) : nullptr;
}

const FieldInfo* Type::FindField(std::string_view name) const {
  const FieldInfo* found = nullptr;
  WalkBases([&](const Type& type) {
    const auto field = std::ranges::find(type.Members().Fields, name, &FieldInfo::Name);
    if (field != type.Members().Fields.end()) found = &*field;
    return found != nullptr;
  });
  return found;
}

std::vector<const MethodInfo*> Type::FindMethods(std::string_view name) const {
  std::vector<const MethodInfo*> found;
  WalkBases([&](const Type& type) {
    for (const MethodInfo& method : type.Members().Methods) {
      if (method.Name == name) found.push_back(&method);
    }
    // Going on after a match gathers the overloads of the bases too; the class's own come first,
    // so `FindMethod` prefers them.
    return false;
  });
  return found;
}

const MethodInfo* Type::FindMethod(std::string_view name, size_t argumentCount) const {
  for (const MethodInfo* method : FindMethods(name)) {
    if (method->Accepts(argumentCount)) return method;
  }
  return nullptr;
}

std::vector<const FieldInfo*> Type::StoredFields() const {
  std::vector<const FieldInfo*> fields;
  CollectStoredFields(*this, fields);
  return fields;
}

std::span<const std::shared_ptr<Attribute>> Type::Attributes() const { return Members().Attributes; }

Value Type::Create() const {
  if (_shape.Create) return {*this, _shape.Create()};
  // A class of script code has no C++ constructor, but its description lists how to make one.
  for (const MethodInfo& constructor : Members().Constructors) {
    if (constructor.Parameters.empty()) return constructor.Call(Value(), {});
  }
  throw InvalidOperationError(Format("{0} cannot be made without arguments.", _name));
}

Value MethodInfo::Invoke(const Value& self, std::span<const Value> arguments) const {
  if (arguments.size() == Parameters.size()) return Call(self, arguments);
  if (!Accepts(arguments.size())) {
    throw ArgumentError(Format("{0} takes {1} arguments, not {2}.", Name, Parameters.size(), arguments.size()));
  }
  std::vector<Value> all(arguments.begin(), arguments.end());
  // `Defaults` belong to the last parameters: with three parameters and two arguments, only the
  // last default is appended.
  all.insert(all.end(), Defaults.end() - (std::ssize(Parameters) - std::ssize(arguments)), Defaults.end());
  return Call(self, all);
}

}  // namespace Engine
