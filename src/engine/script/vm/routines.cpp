/*
 * Runs script functions on pooled Lua threads and bridges their waits to C++ coroutines. `Prepare`
 * loads a function into a thread, `Resume` runs it to its end or next wait, and `Finish` takes its
 * result and gives the thread back. `Await` leaves the task in the routine and yields; `Run` waits
 * for that task and resumes, whereupon `EndWait` hands the outcome to the script. `_current` tells
 * `Await` and `EndWait` which routine is running, so it is valid only inside `Resume`.
 */
#include "engine/script/vm/routines.h"

#include "engine/core/cancellation.h"
#include "engine/core/text.h"
#include "engine/script/vm/faults.h"
#include "engine/script/vm/machine.h"
#include "engine/script/vm/marshal.h"

namespace Engine::Vm {
namespace {

/// How deeply script and compiled code may call each other. Lua's own limit would be reported without a place.
constexpr int MaxDepth = 64;
// Threads that finish beyond this number are left to the collector.
constexpr size_t MaxIdleThreads = 16;

// Waits for a script's result and reads it as `type`. The machine is held weakly, so a pending
// conversion does not keep it alive; if it has gone, the wait is abandoned, as there is no Lua
// state left to convert with.
Value::Operation Convert(std::weak_ptr<Machine> link, Value::Operation operation, const Type* type) {
  co_await Detail::Relay{};
  Value result = co_await operation;
  if (link.expired()) co_await AbandonedTask();
  link.lock()->Protect([&](lua_State* lua) {
    Push(lua, result);
    result = Read(lua, -1, *type);
  });
  co_return result;
}

}  // namespace

void ScriptTask::Describe(TypeBuilder<ScriptTask>& type) {
  type.Property("IsCompleted", [](ScriptTask& self) { return self.Operation.Get().IsCompleted(); })
      .Method("Ignore", [](ScriptTask& self) {
        // Counting as awaited also keeps the task out of `TakeUnawaitedFailures`.
        self.Operation.Get().Ignore();
        self.MarkAwaited();
      });
}

void TaskSource::Describe(TypeBuilder<TaskSource>& type) {
  type.Property("IsCompleted", [](TaskSource& self) { return !self.Source.IsPending(); })
      .Method("TrySetResult",
              [](TaskSource& self, const std::shared_ptr<ScriptObject>& result) {
                return self.Source.TrySetResult(Value::Of(result));
              })
      .Method("TrySetError",
              [](TaskSource& self, const Value& error) {
                // A script error keeps its own form; another value becomes an error with its text
                // as the message.
                return self.Source.TrySetError(error.Is<ScriptError>()
                                                   ? ToException(error.As<ScriptError>())
                                                   : std::make_exception_ptr(Error(error.ToString())));
              })
      .Method("TrySetCancelled", [](TaskSource& self) { return self.Source.TrySetCancelled(); });
}

std::optional<Value::Operation> FindTask(lua_State* lua, int index) {
  if (const auto* task = FindBoxed<ScriptTask>(lua, index)) return task->Operation.Get();
  if (const auto* source = FindBoxed<TaskSource>(lua, index)) return source->Source.GetTask();
  return std::nullopt;
}

Value ConformTask(Machine& machine, Value::Operation operation, const Type& type) {
  return {type, std::make_shared<Value::Operation>(Convert(machine.weak_from_this(), operation, type.Shape().Element))};
}

// The source dies on return, so nobody is left to complete the task.
Value::Operation AbandonedTask() { return CompletionSource<Value>().GetTask(); }

Value RoutineRunner::Call(Machine& machine, const Value& function, std::span<const Value> arguments,
                          const Type& result) {
  const TypeKind kind = result.Kind();
  // A result of another kind is needed at once, so `Await` refuses to wait in such a function.
  const bool mayWait = kind == TypeKind::Void || kind == TypeKind::Task || kind == TypeKind::Any;
  const int argumentCount = static_cast<int>(arguments.size());
  std::optional<Routine> routine;
  machine.Protect([&](lua_State* lua) {
    luaL_checkstack(lua, argumentCount + LUA_MINSTACK, nullptr);
    Push(lua, function);
    for (const Value& argument : arguments) Push(lua, argument);
    routine.emplace(Prepare(lua, argumentCount, mayWait));
  });

  bool hasEnded = false;
  try {
    // A function that gives a task is not resumed here but by `Run`, so that even an error before
    // its first wait lands in the task.
    hasEnded = kind != TypeKind::Task && Resume(machine, *routine);
  } catch (const OperationCancelled&) {
    // A listener ends as quietly on a token that is cancelled already as on one that is cancelled while it waits.
    if (kind == TypeKind::Void) return {};
    throw;
  }

  if (!hasEnded) {
    const Value::Operation operation = Run(machine.weak_from_this(), std::move(*routine));
    if (kind == TypeKind::Void) return {};
    // For any value, the caller gets a task in place of the value that is not there yet.
    return ConformTask(machine, operation, kind == TypeKind::Task ? result : TypeOf<Value::Operation>());
  }

  Value value;
  machine.Protect([&](lua_State* lua) {
    Finish(lua, *routine);
    try {
      value = Read(lua, -1, result);
    } catch (const InvalidCastError& error) {
      lua_Debug place;
      // The function has already returned, so no running line can be named and the place is where
      // it is defined. With ">" `lua_getinfo` pops the function pushed here.
      Push(lua, function);
      lua_getinfo(lua, ">S", &place);
      throw ScriptError(ErrorKind(error), Format("The function's result: {0}", error.what()),
                        Format("{0}:{1}", static_cast<const char*>(place.short_src), place.linedefined), {});
    }
  });
  return value;
}

void RoutineRunner::PushTask(lua_State* lua, Value::Operation operation) {
  const auto task = std::make_shared<ScriptTask>(ScriptTask{Kept(std::move(operation))});
  // Held weakly, so that watching a task does not prolong its life.
  _watched.push_back(task);
  PushBox(lua, Value::Of(task));
}

bool RoutineRunner::TakeUnawaitedFailures() {
  bool hasFailed = false;
  // Drops tasks that are gone, awaited or completed and keeps pending ones for a later call. A
  // failure is noted before its task is dropped, so it is reported once.
  std::erase_if(_watched, [&](const std::weak_ptr<ScriptTask>& watched) {
    const auto task = watched.lock();
    if (!task || task->IsAwaited) return true;
    hasFailed |= task->Operation.Get().Status() == TaskStatus::Failed;
    return task->Operation.Get().Status() != TaskStatus::Pending;
  });
  return hasFailed;
}

int RoutineRunner::Async(lua_State* lua) {
  if (lua_isnoneornil(lua, 1)) throw ArgumentError("async takes a function.");
  Machine& machine = Machine::Of(lua);
  RoutineRunner& self = machine.Routines;
  // `async(f, a, b)` has three values on the stack: two arguments and the function below them.
  self.PushTask(lua, Run(machine.weak_from_this(), self.Prepare(lua, lua_gettop(lua) - 1, true)));
  return 1;
}

int RoutineRunner::Await(lua_State* lua) {
  // A token that was left out becomes nil, and further arguments are dropped.
  lua_settop(lua, 2);
  const std::optional<Value::Operation> task = FindTask(lua, 1);
  if (!task) throw ArgumentError(Format("await takes a task, not {0}.", NounOf(lua, 1)));
  Routine* routine = Machine::Of(lua).Routines._current;
  // Even a routine that may wait cannot yield through a C call that has no continuation.
  if (!routine || !routine->MayWait || !lua_isyieldable(lua)) {
    throw InvalidOperationError("This code cannot wait, because its caller needs it to finish at once. Use async.");
  }
  // Comes after the checks, so a refused `await` leaves the task watched.
  if (auto* handed = FindBoxed<ScriptTask>(lua, 1)) handed->MarkAwaited();

  const CancellationToken token = Read(lua, 2, TypeOf<CancellationToken>()).As<CancellationToken>();
  routine->Awaited = WithCancellation(*task, token);
  // A completed task needs no yield; its result or error is delivered directly.
  if (routine->Awaited->IsCompleted()) return EndWait(lua);

  if (!token.CanBeCancelled() && FindBoxed<TaskSource>(lua, 1)) {
    // Only the source can end this wait, and the waiting code holds the source. If the source holds the coroutine in
    // place of the root, the collector frees both once nobody else can complete it.
    lua_pushvalue(lua, 1);
    // The upvalue maps each source to a list of its waiting coroutines. A first waiter creates the
    // list and takes slot 1, a second takes slot 2.
    if (lua_rawget(lua, lua_upvalueindex(1)) == LUA_TNIL) {
      lua_newtable(lua);
      lua_pushvalue(lua, 1);
      lua_pushvalue(lua, -2);
      lua_rawset(lua, lua_upvalueindex(1));
    }
    lua_pushthread(lua);
    lua_rawseti(lua, -2, static_cast<lua_Integer>(lua_rawlen(lua, -2)) + 1);
    // Overwriting the root with false gives up the strong hold; `EndWait` restores it.
    lua_pushboolean(lua, false);
    routine->Coroutine.Root.Replace(lua);
  }
  // The yield does not return here. The next resumption enters the continuation, which ends the
  // wait.
  return lua_yieldk(lua, 0, 0, [](lua_State* resumed, int, lua_KContext) { return Entry<EndWait>(resumed); });
}

// Anchors the running coroutine again, since `Await` may have given up its root, then delivers the
// outcome. Emptying `Awaited` first, even if `Result` throws, keeps `Run` from waiting for the
// same task again.
int RoutineRunner::EndWait(lua_State* lua) {
  Routine& routine = *Machine::Of(lua).Routines._current;
  lua_pushthread(lua);
  routine.Coroutine.Root.Replace(lua);
  Push(lua, std::exchange(routine.Awaited, std::nullopt)->Result());
  return 1;
}

// Expects the function below its arguments on top of `lua` and takes them all off. `_depth` counts
// nested resumptions, so waiting routines do not add to it.
RoutineRunner::Routine RoutineRunner::Prepare(lua_State* lua, int argumentCount, bool mayWait) {
  if (_depth >= MaxDepth) throw InvalidOperationError("Script and compiled code call each other too deeply.");
  if (_idle.empty()) {
    lua_State* made = lua_newthread(lua);
    // The anchor must exist before the pop, or the collector could free the new thread.
    _idle.push_back({Anchor(lua, -1), made});
    lua_pop(lua, 1);
  }
  Routine routine{std::move(_idle.back()), argumentCount, mayWait};
  _idle.pop_back();
  if (!lua_checkstack(routine.Coroutine.Lua, argumentCount + 1)) throw ArgumentError("There are too many arguments.");
  lua_xmove(lua, routine.Coroutine.Lua, argumentCount + 1);
  return routine;
}

bool RoutineRunner::Resume(Machine& machine, Routine& routine) {
  lua_State* const thread = routine.Coroutine.Lua;
  // Saves and restores the outer thread and routine, because a script may call compiled code that
  // resumes another routine.
  const auto inside = [&](auto work) {
    lua_State* const outerThread = std::exchange(machine.Running, thread);
    Routine* const outerRoutine = std::exchange(_current, &routine);
    ++_depth;
    const int status = work(outerThread);
    --_depth;
    _current = outerRoutine;
    machine.Running = outerThread;
    return status;
  };

  int resultCount = 0;
  // Only the first resumption passes arguments; later ones pass none, as `EndWait` pushes the
  // awaited result itself.
  const int argumentCount = std::exchange(routine.ArgumentCount, 0);
  const int status = inside([&](lua_State* caller) { return lua_resume(thread, caller, argumentCount, &resultCount); });
  if (status == LUA_OK || status == LUA_YIELD) return status == LUA_OK;

  std::exception_ptr failure;
  machine.Protect([&](lua_State* lua) {
    // Converted before the reset, while the frames of the failed thread still stand. The error
    // value then goes back, because closing the variables needs it.
    lua_xmove(thread, lua, 1);
    failure = ToException(ErrorOf(lua, -1, thread));
    lua_xmove(lua, thread, 1);
  });
  // Closing can run script code, so it too needs the current thread and routine set. A failed
  // thread is not pooled again.
  inside([&](lua_State*) { return lua_resetthread(thread); });  // Closes its to-be-closed variables.
  std::rethrow_exception(failure);
}

void RoutineRunner::Finish(lua_State* lua, Routine& routine) {
  // Keeps one value: the first of several, or nil when the function returned nothing. Moving it
  // off leaves the thread empty for `Prepare`.
  lua_settop(routine.Coroutine.Lua, 1);
  lua_xmove(routine.Coroutine.Lua, lua, 1);
  if (_idle.size() < MaxIdleThreads) _idle.push_back(std::move(routine.Coroutine));
}

Value::Operation RoutineRunner::Run(std::weak_ptr<Machine> link, Routine routine) {
  Value result;
  std::optional<Value::Operation> sequel;
  for (bool hasEnded = false; !hasEnded;) {
    if (routine.Awaited) {
      try {
        co_await *routine.Awaited;
      } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): `EndWait` raises it in the script.
      }
    }
    if (link.expired()) co_await AbandonedTask();
    // The strong reference lasts for one round only. None is held across a `co_await`, so a
    // waiting routine does not keep the machine alive.
    const auto machine = link.lock();
    hasEnded = machine->Routines.Resume(*machine, routine);
    if (!hasEnded) continue;
    machine->Protect([&](lua_State* lua) {
      machine->Routines.Finish(lua, routine);
      // A returned task is awaited after the loop, once the machine has been released.
      sequel = FindTask(lua, -1);
      if (!sequel) result = machine->Hold(lua, -1);
    });
  }
  if (sequel) result = co_await *sequel;
  co_return result;
}

}  // namespace Engine::Vm
