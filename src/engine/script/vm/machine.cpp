#include "engine/script/vm/machine.h"

#include "engine/core/frame_loop.h"
#include "engine/script/vm/environment.h"
#include "engine/script/vm/faults.h"

namespace Engine::Vm {
namespace {

struct ProtectedWork {
  void (*Work)(lua_State*, void*);
  void* Context;
  std::exception_ptr Failure;
};

int RunProtected(lua_State* lua) {
  auto& work = *static_cast<ProtectedWork*>(lua_touserdata(lua, 1));
  lua_settop(lua, 0);
  try {
    work.Work(lua, work.Context);
  } catch (const std::exception&) {
    work.Failure = std::current_exception();
  }
  return 0;
}

/// Runs where an error was raised, while its frames are still there.
int NoteError(lua_State* lua) {
  PushBox(lua, Value::Of(ErrorOf(lua, 1, lua)));
  return 1;
}

/// What a callback gives when there is no script left to ask.
Value NeutralValue(const Type& type) {
  switch (type.Kind()) {
    case TypeKind::Bool: return {type, false};
    case TypeKind::Integer:
    case TypeKind::Enum: return {type, int64_t{0}};
    case TypeKind::Real: return {type, 0.0};
    case TypeKind::Vector:
    case TypeKind::Color: return {type, Vector4()};
    case TypeKind::Bytes: return Value::Of(Bytes());
    case TypeKind::Class: return type.Shape().Create ? type.Create() : Value();
    case TypeKind::Task: return Value::Of(AbandonedTask());
    default: return {};
  }
}

}  // namespace

std::shared_ptr<Machine> Machine::Create() {
  auto machine = std::make_shared<Machine>();
  machine->Running = machine->_main = &Require(luaL_newstate());
  *static_cast<Machine**>(lua_getextraspace(machine->_main)) = machine.get();
  machine->Protect([&](lua_State* lua) {
    OpenEnvironment(lua);
    machine->_helpers.emplace(lua, -1);
  });
  machine->_tidying = FrameLoop::Subscribe(FramePhase::Layout, [link = std::weak_ptr(machine)] {
    if (const auto alive = link.lock()) alive->Tidy();
  });
  return machine;
}

Machine::~Machine() {
  if (_main) lua_close(_main);
}

void Machine::Protect(void (*work)(lua_State*, void*), void* context) {
  lua_State* lua = Running;
  if (!lua_checkstack(lua, 3)) throw InvalidOperationError("The script's stack is full.");
  const int top = lua_gettop(lua);
  ProtectedWork call{work, context};
  lua_pushcfunction(lua, &Entry<NoteError>);
  lua_pushcfunction(lua, &RunProtected);
  lua_pushlightuserdata(lua, &call);
  if (lua_pcall(lua, 1, 0, top + 1) != LUA_OK) {
    const auto* noted = FindBoxed<ScriptError>(lua, -1);
    call.Failure = noted ? ToException(*noted) : std::make_exception_ptr(Error("The interpreter is out of memory."));
  }
  lua_settop(lua, top);
  if (call.Failure) std::rethrow_exception(call.Failure);
}

Value Machine::Hold(lua_State* lua, int index) {
  if (lua_isnoneornil(lua, index)) return {};
  const void* address = lua_topointer(lua, index);
  if (!address) return Value::Of(New<ScriptObject>(lua, index));

  auto object = _heldObjects[address].lock();
  if (!object) _heldObjects[address] = object = New<ScriptObject>(lua, index);
  return Value::Of(object);
}

void Machine::Push(lua_State* lua, const ScriptObject& object) const {
  if (object._machine.lock().get() != this) throw InvalidOperationError("The object belongs to another domain.");
  object._value.Push(lua);
}

Value Machine::Wrap(lua_State* lua, int index, const Type& interface) {
  const CrossBindingAdaptor& adaptor = *Adaptors.at(&interface);
  const auto object = Hold(lua, index).As<std::shared_ptr<ScriptObject>>();
  std::erase_if(object->_wrappers, [](const auto& entry) { return entry.second.expired(); });
  for (const auto& [wrapped, wrapper] : object->_wrappers) {
    if (*wrapped == interface) return {adaptor.AdaptorType(), wrapper.lock()};
  }
  Value wrapper = adaptor.CreateWrapper(object);
  if (wrapper.GetType() != adaptor.AdaptorType()) wrapper.ThrowNotA(adaptor.AdaptorType());
  object->_wrappers.emplace_back(&interface, std::get<std::shared_ptr<void>>(wrapper.Raw()));
  return wrapper;
}

Value::Function Machine::MakeFunction(lua_State* lua, int index, const Type& result) {
  const auto call = [link = weak_from_this(), function = Hold(lua, index), &result](std::span<const Value> arguments) {
    const auto machine = link.lock();
    return machine ? machine->Routines.Call(*machine, function, arguments, result) : NeutralValue(result);
  };
  const auto callFromAnyThread = [call, &result](std::span<const Value> arguments) {
    if (FrameLoop::IsMainThread()) return call(arguments);
    if (result.Kind() != TypeKind::Void) throw InvalidOperationError("Script code runs on the main thread only.");
    FrameLoop::Post([call, copies = Value::List(arguments.begin(), arguments.end())] { call(copies); });
    return Value();
  };
  return {callFromAnyThread, CallbackIdentity{lua_topointer(lua, index)}};
}

std::shared_ptr<ScriptObject> Machine::FindFunction(const Value::Function& callback) const {
  const auto held = _heldObjects.find(callback.Identity().Target);
  return held != _heldObjects.end() ? held->second.lock() : nullptr;
}

void Machine::PushHelper(lua_State* lua, const char* name) const {
  _helpers->Push(lua);
  lua_getfield(lua, -1, name);
  lua_remove(lua, -2);
}

void Machine::Tidy() {
  std::vector<int> slots;
  {
    const std::lock_guard lock(Dropped->Mutex);
    slots.swap(Dropped->Slots);
  }
  if (!slots.empty()) std::erase_if(_heldObjects, [](const auto& entry) { return entry.second.expired(); });

  Protect([&](lua_State* lua) {
    for (const int slot : slots) luaL_unref(lua, LUA_REGISTRYINDEX, slot);
    // A failed task logs its error when it is freed, and only the collector knows whether script code still has it.
    lua_gc(lua, Routines.TakeUnawaitedFailures() ? LUA_GCCOLLECT : LUA_GCSTEP, 0);
  });
}

}  // namespace Engine::Vm
