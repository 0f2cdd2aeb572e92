#include "engine/script/vm/faults.h"

#include "engine/core/text.h"
#include "engine/script/vm/box.h"
#include "engine/script/vm/marshal.h"

namespace Engine::Vm {
namespace {

constexpr int MaxFrames = 32;

struct Trace {
  /// "file:line" of the innermost frame.
  std::string Place;
  std::string Frames;
};

/// Frames of compiled functions and of the prelude are left out.
Trace TraceOf(lua_State* thread) {
  Trace trace;
  lua_Debug frame;
  for (int level = 0; level < MaxFrames && lua_getstack(thread, level, &frame); ++level) {
    lua_getinfo(thread, "Sln", &frame);
    if (frame.source[0] != '@') continue;
    const std::string place = Format("{0}:{1}", frame.source + 1, frame.currentline);
    if (trace.Place.empty()) trace.Place = place;
    if (!trace.Frames.empty()) trace.Frames += '\n';
    trace.Frames += frame.name ? Format("at {0} ({1})", frame.name, place) : "at " + place;
  }
  return trace;
}

}  // namespace

ScriptError ErrorOf(lua_State* lua, int index, lua_State* thread) {
  if (const auto* error = FindBoxed<ScriptError>(lua, index)) return *error;
  Trace trace = TraceOf(thread);
  const std::string message = TextOf(lua, index);
  const bool namesPlace = Contains(message.substr(0, message.find(": ")), ".lua:");
  return {"ScriptError", message, namesPlace ? "" : trace.Place, std::move(trace.Frames)};
}

std::exception_ptr ToException(const ScriptError& error) {
  return error.IsCancellation() ? std::make_exception_ptr(OperationCancelled()) : std::make_exception_ptr(error);
}

void PushError(lua_State* lua, const std::exception& error) {
  lua_settop(lua, 0);
  if (const auto* placed = dynamic_cast<const ScriptError*>(&error)) return PushBox(lua, Value::Of(*placed));
  const Trace trace = TraceOf(lua);
  PushBox(lua, Value::Of(ScriptError(ErrorKind(error), error.what(), trace.Place, trace.Frames)));
}

}  // namespace Engine::Vm
