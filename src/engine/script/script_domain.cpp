/*
 * Puts a host-side interface on a shared machine, with work on the Lua stack done inside its
 * `Protect`. Calls that may run script code hold the machine through a local shared pointer, so it
 * lasts until they return. Callbacks that are stored or handed out hold it weakly and lock it when
 * they are called.
 */
#include "engine/script/script_domain.h"

#include "engine/scene/scene_object.h"
#include "engine/script/vm/machine.h"
#include "engine/script/vm/marshal.h"

namespace Engine {

using namespace Vm;

ScriptDomain::ScriptDomain() : _machine(Machine::Create()) {
  RegisterLinkedType(TypeOf<SceneObject>());
  RegisterLinkedType(TypeOf<Behaviour>());
}

void ScriptDomain::LoadAssembly(ByteView image, ByteView symbols, ByteView publicKey) {
  // Opening comes first and throws on a bad file, so the machine is still untouched then. Names
  // are added only after the classes have loaded.
  const ScriptImage opened = ScriptImage::Open(image, symbols, publicKey);
  _machine->Protect([&](lua_State* lua) { _machine->Classes.Load(lua, opened); });
  for (const Type* type : LoadedTypes()) _machine->Names.Add(*type, NameIndex::Origin::Script);
}

std::vector<const Type*> ScriptDomain::LoadedTypes() const { return _machine->Classes.Types(); }

Assembly& ScriptDomain::DeclaredAssembly() const {
  const auto machine = _machine;
  machine->Protect([&](lua_State* lua) { machine->Classes.DeclareAll(lua); });
  return machine->Classes.Listed();
}

const Type* ScriptDomain::FindType(std::string_view fullName) const {
  const ScriptClass* found = _machine->Classes.Find(fullName);
  return found ? &found->Reflection : nullptr;
}

// Walks from the class up through its bases, so the nearest declaration wins. The parameter count
// serves this search only; the later call fetches the function by name alone.
ScriptMethod ScriptDomain::FindStaticMethod(const Type& type, std::string_view name, size_t parameterCount) const {
  const ScriptClass* owner = _machine->Classes.Find(type);
  while (owner && !owner->HasStaticMethod(name, parameterCount)) owner = owner->Base;
  if (!owner) return {};

  // The function exists only once the class's file has run, which has to wait for the registrations.
  return ScriptMethod(
      [link = std::weak_ptr(_machine), owner, name = std::string(name)](std::span<const Value> arguments) {
        // `owner` points into the machine, so it may be used only while this lock is held.
        const auto machine = link.lock();
        if (!machine) return Value();
        Value::Function function;
        machine->Protect([&](lua_State* lua) {
          machine->Classes.Push(lua, *owner);
          lua_getfield(lua, -1, name.c_str());
          function = machine->MakeFunction(lua, -1, TypeOf<Value>());
        });
        return function(arguments);
      });
}

// Calls the helper "fill" with the class and the fields. Lua wants the function pushed first and
// its arguments in order after it.
Value ScriptDomain::CreateInstance(const Type& type, const Value& fields) const {
  Value instance;
  const auto machine = _machine;
  machine->Protect([&](lua_State* lua) {
    machine->PushHelper(lua, "fill");
    machine->Classes.Push(lua, Require(machine->Classes.Find(type)));
    Push(lua, fields);
    // Does not catch errors itself; they travel up to the surrounding `Protect`.
    lua_call(lua, 2, 1);
    instance = machine->Hold(lua, -1);
  });
  return instance;
}

DelegateShapes& ScriptDomain::Delegates() { return _machine->Delegates; }

void ScriptDomain::RegisterBindings(const Assembly& assembly) {
  for (const Type* type : assembly.Types()) _machine->Names.Add(*type, NameIndex::Origin::Client);
}

void ScriptDomain::RegisterAdaptor(std::shared_ptr<CrossBindingAdaptor> adaptor) {
  // Read before the adaptor is moved into the table, where it is stored under the address of its
  // base type.
  const Type& base = Require(adaptor).BaseType();
  _machine->Adaptors[&base] = std::move(adaptor);
}

void ScriptDomain::RegisterRedirection(const MethodInfo& method, Redirection redirection) {
  // Script code may have let go of this domain, and still be running in its machine.
  _machine->Bindings.Redirect(method, [link = std::weak_ptr(_machine), redirection](const Value&, auto arguments) {
    // Wraps the running machine in a temporary domain through the private constructor, which
    // repeats no registrations. The weak link avoids a circle, since the machine itself stores
    // this callback.
    return redirection(ScriptDomain(std::shared_ptr(link)), arguments);
  });
}

void ScriptDomain::RegisterLinkedType(const Type& type) { _machine->Bindings.AddLinkedType(type); }

}  // namespace Engine
