/*
 * Times a call from Lua to a C++ method, through the engine's binding and through the bare Lua
 * API. Both run the same loop of 10,000 calls and report it as a batch of as many iterations, so
 * the result is the time of one call.
 */
#include <benchmark/benchmark.h>

#include <lua.hpp>

#include "support/sandbox.h"
#include "support/test_scripts.h"

namespace Engine {
namespace {

constexpr int CallsPerRun = 10000;

struct Tally {
  int64_t Sum = 0;

  void Add(int amount) { Sum += amount; }

  static void Describe(TypeBuilder<Tally>& type) { type.Method("Add", &Tally::Add); }
};

const std::string Loop = "for i = 1, " + std::to_string(CallsPerRun) + " do tally:Add(i) end";

void ThroughBinding(benchmark::State& state) {
  Sandbox sandbox;
  ScriptDomain domain;
  TestScripts::Load(domain, {TestScripts::Main("local tally = Tally() " + Loop)});
  domain.RegisterBindings(Assembly::Model().Add<Tally>());
  while (state.KeepRunningBatch(CallsPerRun)) TestScripts::RunMain(domain);
}
BENCHMARK(ThroughBinding)->Name("ScriptCall/binding");

void ByHand(benchmark::State& state) {
  const std::unique_ptr<lua_State, decltype(&lua_close)> owner(luaL_newstate(), &lua_close);
  lua_State* lua = owner.get();
  luaL_loadstring(lua, ("local tally = ... " + Loop).c_str());
  // Lua owns this memory. `Tally` needs no destructor, so the metatable has no `__gc`.
  new (lua_newuserdatauv(lua, sizeof(Tally), 0)) Tally;
  luaL_newmetatable(lua, "Tally");
  lua_newtable(lua);
  lua_pushcfunction(lua, [](lua_State* caller) {
    static_cast<Tally*>(luaL_checkudata(caller, 1, "Tally"))->Add(static_cast<int>(luaL_checkinteger(caller, 2)));
    return 0;
  });
  lua_setfield(lua, -2, "Add");
  lua_setfield(lua, -2, "__index");
  // Leaves the chunk at index 1 and the tally at index 2.
  lua_setmetatable(lua, -2);

  while (state.KeepRunningBatch(CallsPerRun)) {
    // `lua_call` pops the function and its argument, so each run pushes copies and leaves the
    // originals in place.
    lua_pushvalue(lua, 1);
    lua_pushvalue(lua, 2);
    lua_call(lua, 1, 0);
  }
}
BENCHMARK(ByHand)->Name("ScriptCall/by_hand");

}  // namespace
}  // namespace Engine
