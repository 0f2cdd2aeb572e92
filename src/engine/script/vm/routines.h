#pragma once

#include <optional>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/script/vm/anchor.h"

namespace Engine::Vm {

class Machine;

/// A task in the hands of script code. While script code holds it without having awaited it, it wants the outcome,
/// as a flow that keeps a task to await it later does. Once it has been awaited or ignored, only a wait that goes on
/// counts: a producer may then give it up, and a later `await` of it ends the waiting routine.
struct ScriptTask {
  Kept<Value> Operation;
  bool IsAwaited = false;

  /// Script code has awaited the task or ignored it.
  void MarkAwaited() {
    IsAwaited = true;
    Operation.StopWanting();
  }

  static void Describe(TypeBuilder<ScriptTask>& type);
};

/// A task that script code completes by hand. It is awaited itself, and its waiters end when it is collected.
struct TaskSource {
  CompletionSource<Value> Source;

  static void Describe(TypeBuilder<TaskSource>& type);
};

/// The task of a boxed `ScriptTask` or `TaskSource`.
std::optional<Value::Operation> FindTask(lua_State* lua, int index);
/// A script's task as a value of the task type `type`; the result is converted when it arrives.
Value ConformTask(Machine& machine, Value::Operation operation, const Type& type);
/// Ends whatever awaits it.
Value::Operation AbandonedTask();

/// Runs script functions, each in a Lua coroutine of its own so that it can wait. While it waits, a C++ coroutine owns
/// it, so it is freed like any other when its wait is abandoned.
class RoutineRunner {
 public:
  /// Runs `function` up to its end or its first wait. Only a function that is to give nothing, a task or any value can
  /// wait; the last then gives a task too. An error is thrown to the caller unless a task is there to carry it.
  Value Call(Machine& machine, const Value& function, std::span<const Value> arguments, const Type& result);

  void PushTask(lua_State* lua, Value::Operation operation);
  /// Whether a task that script code has not awaited has failed since the last call.
  bool TakeUnawaitedFailures();

  /// The script functions `async` and `await`. The upvalue of the second is a table with weak keys.
  static int Async(lua_State* lua);
  static int Await(lua_State* lua);

 private:
  struct Thread {
    Anchor Root;
    lua_State* Lua;
  };

  struct Routine {
    Thread Coroutine;
    /// What lies above the function for the first resumption.
    int ArgumentCount;
    bool MayWait;
    std::optional<Value::Operation> Awaited;
  };

  /// Moves a function and its arguments from the top of the stack into a new routine.
  Routine Prepare(lua_State* lua, int argumentCount, bool mayWait);
  /// Returns whether the routine has ended; throws its error.
  bool Resume(Machine& machine, Routine& routine);
  /// Pushes the first result of a routine that has ended.
  void Finish(lua_State* lua, Routine& routine);
  /// Drives the routine to its end. A task that it returns is awaited in turn.
  static Value::Operation Run(std::weak_ptr<Machine> link, Routine routine);
  static int EndWait(lua_State* lua);

  Routine* _current = nullptr;
  int _depth = 0;
  /// Coroutines that have ended well serve again, so a callback in every frame allocates nothing.
  std::vector<Thread> _idle;
  std::vector<std::weak_ptr<ScriptTask>> _watched;
};

}  // namespace Engine::Vm
